// "PerformanceScene": the first-run benchmark as a scene of its own (a menu visit without a detected
// performance comes back here); it goes on to the menu.
#include "content/scenes/StartupScenes.h"

#include "game/foundation/LoadSceneController.h"
#include "game/interface/quality/PerformanceScene.h"

#include "engine/core/GameObject.h"

using Game::GlobalComponent::Constants;
using Game::GlobalComponent::LoadSceneController;

namespace Content {

void BuildPerformanceScene() {
    auto* root = Engine::GameObject::Create("PerformanceScene");
    auto* menuLoader = root->AddComponent<LoadSceneController>();
    menuLoader->SceneToLoad = Constants::Scenes::MainMenu;
    menuLoader->Delay = 0.5f;
    root->AddComponent<Game::GlobalComponent::PerformanceScene>()->MainMenuLoader = menuLoader;
}

}  // namespace Content
