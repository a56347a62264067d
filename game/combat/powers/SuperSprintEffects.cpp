/*
 * Runs a three-state machine once a frame on the hero's sprint flag: Idle starts the effects,
 * Sprinting waits for the sprint to end, and Fading keeps them alive until timeL runs out.
 */
#include "game/combat/powers/SuperSprintEffects.h"

#include "game/hero/Player.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Game::Character::CharacterController {

void SuperSprintEffects::Start() {
    // A player assigned beforehand is kept; otherwise it is looked up on this object. Without one,
    // Update does nothing.
    if (!playerScript) playerScript = GetComponent<Game::Character::CharacterController::Player>();
    if (!useParticles) return;
    particleTotalLength = static_cast<int>(particlesArray.size());
    for (const auto& system : particlesArray) {
        if (Engine::ParticleSystem* p = system.Get()) p->Stop();
    }
}

void SuperSprintEffects::Play() {
    for (const auto& system : particlesArray) {
        if (Engine::ParticleSystem* p = system.Get()) p->Play();
    }
    if (Engine::AudioSource* audio = sprintFxAudio.Get()) audio->Play();
}

void SuperSprintEffects::Stop() {
    for (const auto& system : particlesArray) {
        if (Engine::ParticleSystem* p = system.Get()) p->Stop();
    }
    if (Engine::AudioSource* audio = sprintFxAudio.Get()) audio->Stop();
}

void SuperSprintEffects::Update() {
    const Game::Character::CharacterController::Player* hero = playerScript.Get();
    if (!useParticles || !hero) return;
    const bool sprinting = hero->IsSprinting();
    switch (STATE_FX) {
        case Idle:
            if (sprinting) {
                Play();
                STATE_FX = Sprinting;
            }
            break;
        case Sprinting:
            if (!sprinting) {
                // The countdown is set anew at the end of each sprint. With 1.5 s, a pause of 1 s
                // leaves 0.5 s and the sprint resumes without a new Play, so particles and sound
                // do not restart.
                timeL = timeToStop;
                STATE_FX = Fading;
            }
            break;
        default:
            timeL -= Engine::Time::deltaTime();
            if (sprinting) STATE_FX = Sprinting;
            if (timeL <= 0.0f) {
                Stop();
                STATE_FX = Idle;
            }
            break;
    }
}

}  // namespace Game::Character::CharacterController
