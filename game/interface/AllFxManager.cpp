/*
 * Plays one-off effects by borrowing a copy of a prefab from the shared pool and booking its
 * return at once. Without a prefab, a pool manager or a copy, the call does nothing.
 */
#include "game/interface/AllFxManager.h"

#include "game/foundation/PoolManager.h"

namespace {
Engine::Ref<AllFxManager> g_instance;

void Spawn(Engine::GameObject* prefab, const Engine::Vector3& position) {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!prefab || !pools) return;
    if (Engine::GameObject* copy = pools->GetFromPool(prefab, position, Engine::Quaternion::identity)) {
        pools->ReturnToPoolWithDelay(copy, 1.0f);
    }
}
}  // namespace

AllFxManager* AllFxManager::Instance() {
    // Covers calls made before Awake has run: the scene is searched and the result kept for later
    // calls.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<AllFxManager>();
    return g_instance.Get();
}

void AllFxManager::Awake() { g_instance = this; }

void AllFxManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void AllFxManager::playDNG_CombatHit(const Engine::Vector3& position) { Spawn(CombatHitPrefab.Get(), position); }

void AllFxManager::playP_hitEffect(const Engine::Vector3& position) { Spawn(HitEffectPrefab.Get(), position); }
