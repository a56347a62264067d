#pragma once
// Small effect components: a set of particle systems started and stopped together (one kind plays them while
// the hero flies), and an object that switches itself off a while after each enabling.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Game::UI {

class TriggerableVFX : public Engine::Behaviour {
    ENGINE_COMPONENT(TriggerableVFX)
public:
    bool ShowDebug = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> ParticleSystems;

    // A missing system is logged once and left out.
    void StartVFX();
    void StopVFX();
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

    void Start() override;
    void OnDestroy() override;

private:
    void Each(bool play);
    bool missingLogged_ = false;
};

// Plays while the default hero flies: started and stopped by his super-flight, stopped when he is disabled or
// enabled again.
class VFXTriggerableOnFly : public TriggerableVFX {
    ENGINE_COMPONENT(VFXTriggerableOnFly)
public:
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

    // Already in the air: plays at once, and never stops first.
    void Start() override;
};

// Five seconds by default, whatever its name says.
class TurnOffIn10sec : public Engine::Behaviour {
    ENGINE_COMPONENT(TurnOffIn10sec)
public:
    float timeDelay = 5.0f;
    bool isTimerOn = false;
    float timer = 0.0f;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Game::UI
