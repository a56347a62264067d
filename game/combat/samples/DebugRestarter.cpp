#include "game/combat/samples/DebugRestarter.h"

#include "engine/core/SceneManager.h"

void DebugRestarter::OnRestart() {
    Engine::SceneManager::LoadSceneAsync(Engine::SceneManager::GetActiveScene().buildIndex());
}
