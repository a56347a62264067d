/*
 * Starts a particle system on each showing and, for the fading kind, shrinks newly emitted
 * particles. Awake finds the system and records its original start sizes; OnEnable restores them
 * and restarts the countdown; Update first waits, then scales the sizes down.
 */
#include "game/interface/quality/EmitOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Game::Particles {

void EmitOnEnable::Awake() {
    emitter = gameObject()->GetComponent<Engine::ParticleSystem>();
    if (!emitter.Get()) Engine::Log::Warning("{}: EmitOnEnable without a particle system", gameObject()->name());
}

void EmitOnEnable::OnEnable() {
    if (Engine::ParticleSystem* system = emitter.Get()) system->Play(true);
    else Engine::Log::Warning("{}: EmitOnEnable has no particle system to start", gameObject()->name());
}

// Works from the sizes saved in Awake, not the current ones, so repeated calls do not compound:
// sizes 2 to 4 at a share of 0.5 give 1 to 2.
void FadeOutParticles::Scale(Engine::ParticleSystem& system, float share) const {
    Engine::MinMaxCurve& size = system.main().startSize;
    size.constantMin = minEmission * share;
    size.constantMax = maxEmission * share;
}

void FadeOutParticles::Awake() {
    emitter = gameObject()->GetComponent<Engine::ParticleSystem>();
    Engine::ParticleSystem* system = emitter.Get();
    if (!system) {
        Engine::Log::Warning("{}: FadeOutParticles without a particle system", gameObject()->name());
        // Keeps Update from reporting the same absence again on every frame.
        missingLogged_ = true;
        return;
    }
    // A random size between two keeps its range as it shrinks.
    minEmission = system->main().startSize.constantMin;
    maxEmission = system->main().startSize.constantMax;
}

void FadeOutParticles::OnEnable() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
    Engine::ParticleSystem* system = emitter.Get();
    if (!system) return;
    // Undoes the shrinking left by an earlier showing before the first particle appears.
    Scale(*system, 1.0f);
    system->Play(true);
}

void FadeOutParticles::Update() {
    Engine::ParticleSystem* system = emitter.Get();
    if (!system) {
        if (!missingLogged_) Engine::Log::Error("{}: FadeOutParticles lost its particle system", gameObject()->name());
        missingLogged_ = true;
        return;
    }
    // Neither the delay nor the fade advances while the system is not emitting.
    if (!system->isEmitting()) return;
    const float dt = Engine::Time::deltaTime();
    if (delayTimer > 0.0f) {
        delayTimer -= dt;
        return;
    }
    // From a progress of 1, a quarter of a second into the fade gives 0.75 of the size. The
    // progress may end just below 0, and the clamp then makes the last size exactly 0.
    Scale(*system, std::max(fadeOutProgress, 0.0f));
    if (fadeOutProgress > 0.0f) fadeOutProgress -= dt;
}

}  // namespace Game::Particles
