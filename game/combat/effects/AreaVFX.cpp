/*
 * Keeps a set of particle systems scaled to a radius. Start picks the first radius and collects
 * the systems; from then on each fixed step, while the effect is active, takes the radius from the
 * sample collider or grows it, and SetAreaRadius writes it out as local scale. The running state
 * and the end time come from BaseFX.
 */
#include "game/combat/effects/AreaVFX.h"

#include "game/foundation/GamePlayManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Character::Extras {

using Game::GlobalComponent::GamePlayManager;

void AreaVFX::Start() {
    float radius = StartFromMin ? MinRadius : MaxRadius;
    // The sample collider overrides the Min/Max choice, here as in AutoChangeSize.
    if (Engine::SphereCollider* sample = SampleCollider.Get()) radius = sample->radius();
    defaultRadius = currRadius = radius;
    // Collected once, so the per-step scaling does no searching.
    particleSystems.clear();
    particleSystems.reserve(10);
    for (const auto& ref : GameObjects) {
        Engine::GameObject* go = ref.Get();
        if (!go) continue;
        if (Engine::ParticleSystem* system = go->GetComponent<Engine::ParticleSystem>()) particleSystems.emplace_back(system);
    }
    if (DebugLog_AreaVFX && GamePlayManager::ShowDebugs) Engine::Log::Info("AreaVFX {} started", gameObject()->name());
    SetAreaRadius(currRadius);
    // Set without an end time: while timeToStop is 0, CheckAutoStop leaves the effect running.
    effectIsActive = true;
}

void AreaVFX::FixedUpdate() {
    // The base step comes first because it may end the effect, and then the size must stay as it
    // is.
    BaseFX::FixedUpdate();
    if (effectIsActive) AutoChangeSize();
}

void AreaVFX::AutoChangeSize() {
    if (Engine::SphereCollider* sample = SampleCollider.Get()) {
        // With a sample collider, GrowPerSecond and both bounds are ignored.
        currRadius = sample->radius();
    } else if (GrowPerSecond != 0.0f && currRadius >= MinRadius && currRadius <= MaxRadius) {
        // Growth stops at the first step past a bound.
        currRadius += GrowPerSecond * Engine::Time::fixedDeltaTime();
    }
    SetAreaRadius(currRadius);
}

void AreaVFX::SetAreaRadius(float radius) {
    // With multipliers (2, 0, 1) and radius 3 the scale becomes (6, 1, 3); an axis of 0 would
    // otherwise flatten the particles.
    auto axis = [radius](float multiplier) { return multiplier == 0.0f ? 1.0f : multiplier * radius; };
    const Engine::Vector3 scale(axis(ScaleMultiplier.x), axis(ScaleMultiplier.y), axis(ScaleMultiplier.z));
    for (const auto& ref : particleSystems)
        if (Engine::ParticleSystem* system = ref.Get()) system->transform()->SetLocalScale(scale);
}

void AreaVFX::ActivateFX() {
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
}

void AreaVFX::DeactivateFX() { StopParticleSystems(); }

void AreaVFX::StopParticleSystems() {
    for (const auto& ref : particleSystems)
        if (Engine::ParticleSystem* system = ref.Get()) system->Stop();
}

void AreaVFX::StopAndClearParticleSystems() {
    for (const auto& ref : particleSystems)
        if (Engine::ParticleSystem* system = ref.Get()) system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Game::Character::Extras
