#pragma once
// Particles and a sound while the hero sprints, kept on for a while after he stops (a short pause in the sprint
// does not cut them).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine
namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Character::CharacterController {
class SuperSprintEffects : public Engine::Behaviour {
    ENGINE_COMPONENT(SuperSprintEffects)
public:
    enum State { Idle = 0, Sprinting = 1, Fading = 2 };

    Engine::Ref<Game::Character::CharacterController::Player> playerScript;
    bool useParticles = true;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particlesArray;
    int particleTotalLength = 0;
    int STATE_FX = Idle;
    float timeToStop = 1.5f;
    float timeL = 0.0f;
    Engine::Ref<Engine::AudioSource> sprintFxAudio;

    void Start() override;
    void Update() override;

private:
    void Play();
    void Stop();
};

}  // namespace Game::Character::CharacterController
