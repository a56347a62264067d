/*
 * Holds the first manager to wake, or one found by search when Instance is called earlier.
 */
#include "game/foundation/GamePlayManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

namespace {
Engine::Ref<GamePlayManager> g_gamePlayManager;
}  // namespace

GamePlayManager* GamePlayManager::Instance() {
    if (!g_gamePlayManager.Get()) g_gamePlayManager = Engine::FindObjectOfType<GamePlayManager>();
    return g_gamePlayManager.Get();
}

void GamePlayManager::Awake() {
    if (!g_gamePlayManager.Get()) g_gamePlayManager = this;
    // Runs for a manager that was not registered too, so the last to wake sets the shared flag.
    ShowDebugs = isShowDebugs;
}

}  // namespace Game::GlobalComponent
