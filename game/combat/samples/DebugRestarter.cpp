/*
 * Reloads the active scene asynchronously, found by its build index, when OnRestart arrives.
 */
#include "game/combat/samples/DebugRestarter.h"

#include "engine/core/SceneManager.h"

namespace Game::Weapons {

void DebugRestarter::OnRestart() {
    Engine::SceneManager::LoadSceneAsync(Engine::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace Game::Weapons
