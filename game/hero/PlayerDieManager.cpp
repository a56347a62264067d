#include "game/hero/PlayerDieManager.h"

#include "engine/core/Time.h"

namespace Game::Character::CharacterController {

namespace {
Engine::Ref<PlayerDieManager> g_instance;
}

PlayerDieManager* PlayerDieManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PlayerDieManager>();
    return g_instance.Get();
}

void PlayerDieManager::Awake() { g_instance = this; }

void PlayerDieManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Engine::GameObject* PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    for (const RagdolChanger& changer : RagdolChangers) {
        if (changer.LastHitDamageType == lastDamageType) return changer.ChangedRagdoll.Get();
    }
    return nullptr;
}

void PlayerDieManager::OnPlayerDie() {
    if (deadEventTriggered) return;
    deadEventTriggered = true;
    PlayerDiedEvent.Invoke(Engine::Time::time());
}

}  // namespace Game::Character::CharacterController
