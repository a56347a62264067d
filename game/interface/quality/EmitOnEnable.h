#pragma once
// Particle helpers on an effect's own object: start its particles (and its children's) whenever it is shown,
// or shrink them away after a delay. A missing system is logged and otherwise ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Particles {

class EmitOnEnable : public Engine::Behaviour {
    ENGINE_COMPONENT(EmitOnEnable)
public:
    Engine::Ref<Engine::ParticleSystem> emitter;

    void Awake() override;
    void OnEnable() override;
};

// Each showing starts the system at its own size; after DelayBeforeFade the start size falls with
// fadeOutProgress, from StartedFadeProgress down by one a second, and stays where it ends.
class FadeOutParticles : public Engine::Behaviour {
    ENGINE_COMPONENT(FadeOutParticles)
public:
    float DelayBeforeFade = 0.0f;
    float StartedFadeProgress = 1.0f;
    Engine::Ref<Engine::ParticleSystem> emitter;
    float minEmission = 0.0f;
    float maxEmission = 0.0f;
    float delayTimer = 0.0f;
    float fadeOutProgress = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Scale(Engine::ParticleSystem& system, float share) const;
    bool missingLogged_ = false;
};

}  // namespace Game::Particles
