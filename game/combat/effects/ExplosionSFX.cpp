/*
 * Shows and sounds a blast through one shared scene object, which Awake registers and OnDestroy
 * withdraws. Emit plays the sound, then either starts a routine that borrows a pooled copy of the
 * given prefab or, without a prefab, moves this object to the point and plays the particle systems
 * Awake collected.
 */
#include "game/combat/effects/ExplosionSFX.h"

#include "game/foundation/PoolManager.h"
#include "game/interface/audio/PointSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <exception>

namespace Game::Character::Extras {

namespace {
Engine::Ref<ExplosionSFX> g_instance;
}

ExplosionSFX* ExplosionSFX::Instance() { return g_instance.Get(); }

void ExplosionSFX::Awake() {
    g_instance = this;
    try {
        emmiters.clear();
        for (Engine::ParticleSystem* emitter : GetComponentsInChildren<Engine::ParticleSystem>(true)) emmiters.push_back(emitter);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
    }
}

void ExplosionSFX::OnDestroy() {
    // The check keeps an older object's destruction from withdrawing a newer one that has
    // registered since.
    if (g_instance == this) g_instance = nullptr;
}

void ExplosionSFX::Emit(const Engine::Vector3& pos, Engine::GameObject* prefub) { Emit(pos, prefub, nullptr, 1.0f); }

void ExplosionSFX::Emit(const Engine::Vector3& pos, Engine::GameObject* prefub,
                        const std::shared_ptr<Engine::AudioClip>& customSound, float customVolume) {
    ExplosionPrefab = prefub;
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::Instance()) {
        if (customSound) {
            sounds->PlaySoundAtPoint(pos, customSound, customVolume);
        } else {
            sounds->PlaySoundAtPoint(pos, Game::GlobalComponent::TypeOfSound::Explosion);
        }
    }
    if (ExplosionPrefab.Get()) {
        StartRoutine(EmitExplosionPrefab(pos));
        return;
    }
    transform()->SetPosition(pos);
    for (const auto& emitter : emmiters)
        if (Engine::ParticleSystem* system = emitter.Get()) system->Play();
}

// Takes the position by value, since a reference could outlive the caller's vector once the
// routine is suspended.
Engine::Routine ExplosionSFX::EmitExplosionPrefab(Engine::Vector3 pos) {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    Engine::GameObject* prefab = ExplosionPrefab.Get();
    if (!pools || !prefab) co_return;
    // Held as a Ref across the wait, because the copy may be destroyed before the time is up; then
    // nothing is returned.
    Engine::Ref<Engine::GameObject> copy = pools->GetFromPool(prefab, pos);
    co_await Engine::WaitSeconds(PrefabDestructTime);
    if (Engine::GameObject* shown = copy.Get()) pools->ReturnToPool(shown);
}

}  // namespace Game::Character::Extras
