/*
 * Keeps one shared manager: the first to wake registers itself, later ones leave it alone, and
 * Instance searches the scene when none is held.
 */
#include "game/foundation/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

namespace {
Engine::Ref<GameManager> g_gameManager;
}  // namespace

GameManager* GameManager::Instance() {
    if (!g_gameManager.Get()) g_gameManager = Engine::FindObjectOfType<GameManager>();
    return g_gameManager.Get();
}

void GameManager::Awake() {
    if (!g_gameManager.Get()) g_gameManager = this;
}

}  // namespace Game::GlobalComponent
