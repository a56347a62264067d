#pragma once
// A timed, stackable effect on the hero or his weapon. Each start adds a stack (up to MaxStacks) and sets the
// end time by the rule every timed effect shares (BaseFX::StopTimeAfterStart); the kinds put their stat
// changes in AddStackEffect and undo them in ClearStacksEffects. Its visual, when it has one, is started and
// stopped with it but keeps its own timing.
#include "game/combat/effects/BaseFX.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {

class BaseBuff : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseBuff)
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    // 0 runs until stopped.
    float EffectDuration = 5.0f;
    bool StackableDuration = false;
    Engine::Ref<Game::Character::Extras::BaseFX> VFX;
    float activationTime = 0.0f;
    bool effectIsActive = false;
    // Game-clock time of the automatic stop; 0 while not running.
    float timeToStop = 0.0f;
    int currStacks = 0;

    bool IsActive() const { return effectIsActive; }
    virtual void StartEffect();
    virtual void StopEffect();
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}
    // Stops the buff (through the kind's StopEffect) once its end time has come.
    void CheckAutoStop();

    // Hands the duration and stacking mode to the visual.
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Game::Weapons
