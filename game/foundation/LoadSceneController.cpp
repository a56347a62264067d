/*
 * Turns a load request into a timed message to itself, then gives the scene to the asynchronous
 * loader if one is set, or else pauses and loads it directly.
 */
#include "game/foundation/LoadSceneController.h"

#include "game/foundation/AsyncSceneLoader.h"
#include "game/foundation/MApplication.h"

#include "engine/core/SceneManager.h"

#include <chrono>
#include <thread>

namespace Game::GlobalComponent {

void LoadSceneController::DeclareMessages(Engine::MessageTable& table) {
    table.Add("Load", &LoadSceneController::Load);
    table.Add("DelayLoad", &LoadSceneController::DelayLoad);
}

void LoadSceneController::Load() { Invoke("DelayLoad", Delay); }

void LoadSceneController::DelayLoad() {
    const std::string scene = Constants::SceneName(SceneToLoad);
    if (auto* loader = Loader.Get()) {
        loader->LoadScene(scene);
        return;
    }
    // The game stands still for this pause, as it always has before the synchronous load.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Set before the load so the next scene can read it; None leaves the earlier state alone. The
    // loader branch has returned by now and sets nothing.
    if (MenuState != Constants::MenuState::None) MApplication::SetMenuState(MenuState);
    if (!Constants::IsNamed(SceneToLoad)) {
        Engine::SceneManager::LoadScene(static_cast<int>(SceneToLoad));
        return;
    }
    Engine::SceneManager::LoadScene(scene);
}

}  // namespace Game::GlobalComponent
