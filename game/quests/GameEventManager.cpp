#include "game/quests/GameEventManager.h"

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent::Qwest {

namespace {
Engine::Ref<GameEventManager> g_instance;
}

GameEventManager& GameEventManager::Instance() {
    GameEventManager* hub = g_instance.Get();
    if (!hub) throw Engine::Error("GameEventManager is not initialized");
    return *hub;
}

bool GameEventManager::HasInstance() { return g_instance.Get() != nullptr; }

void GameEventManager::Awake() { g_instance = this; }

void GameEventManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Game::GlobalComponent::Qwest
