#pragma once
// The visuals that buffs and damage areas start and stop with themselves. A BaseFX only keeps whether it runs
// and until when (on the game clock); its kinds show that as particles played and stopped, objects shown and
// hidden, or trails switched on and off. Owners write EffectDuration (and StackableDuration) before a start;
// an EffectDuration of 0 runs until the owner stops it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <vector>

namespace Game::Character::Extras {

class BaseFX : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseFX)
public:
    bool DebugLog = false;
    float EffectDuration = 5.0f;
    // A new start adds EffectDuration to the time left instead of restarting it.
    bool StackableDuration = false;
    float activationTime = 0.0f;
    bool effectIsActive = false;
    // Game-clock time of the automatic stop; 0 while not running.
    float timeToStop = 0.0f;
    int currStacks = 0;

    bool IsActive() const { return effectIsActive; }
    // The end time after a start at `now`, by the shared rule of timed effects and buffs: now + duration, or
    // the time left extended by the duration when stackable and already running (timeToStop not 0).
    static float StopTimeAfterStart(float timeToStop, float now, float duration, bool stackable);
    virtual void StartEffect();
    virtual void StopEffect();
    // The kinds' show and hide steps.
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
    // Stops the effect (through the kind's StopEffect) once its end time has come.
    void CheckAutoStop();

    void FixedUpdate() override;
};

class BaseParticlesVFX : public BaseFX {
    ENGINE_COMPONENT(BaseParticlesVFX)
public:
    bool DebugLog_BaseParticlesVFX = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

// Particles that play while it runs, and one particle from each one-shot system at every start.
class BaseComboVFX : public BaseParticlesVFX {
    ENGINE_COMPONENT(BaseComboVFX)
public:
    bool DebugLog_BaseComboVFX = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> OneshotParticles;

    void ActivateFX() override;
};

class TrailedComboVFX : public BaseComboVFX {
    ENGINE_COMPONENT(TrailedComboVFX)
public:
    bool DebugLog_TrailedComboVFX = false;
    std::vector<Engine::Ref<Engine::TrailRenderer>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};

// Objects shown while it runs.
class BaseGameObjectsVFX : public BaseFX {
    ENGINE_COMPONENT(BaseGameObjectsVFX)
public:
    bool DebugLog_BaseGameObjectsVFX = false;
    std::vector<Engine::Ref<Engine::GameObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

}  // namespace Game::Character::Extras
