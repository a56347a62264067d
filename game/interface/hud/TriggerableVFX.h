#pragma once
// Small effect components: a set of particle systems started and stopped together, and an object that
// switches itself off a while after each enabling.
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
