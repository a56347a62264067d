#include "game/hero/PlayerInteractionsManager.h"

namespace {
Engine::Ref<PlayerInteractionsManager> g_instance;
}

PlayerInteractionsManager* PlayerInteractionsManager::Instance() { return g_instance.Get(); }

void PlayerInteractionsManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void PlayerInteractionsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Engine::Vector3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (Engine::Transform* player = Player.Get()) return player->position();
    return Engine::Vector3();
}
