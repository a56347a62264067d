// The menu's benchmark guard: a visit before the first-run benchmark has detected the device's performance (the
// menu opened on its own, or the benchmark left for the bonus game) hides the main panel and loads the benchmark.
#include "content/scenes/mainmenu/MainMenuScreens.h"

#include "game/foundation/Constants.h"
#include "game/foundation/LoadSceneController.h"
#include "game/interface/MenuPanelManager.h"
#include "game/interface/quality/PerformanceSceneManager.h"

#include "engine/core/GameObject.h"

namespace Content::MainMenuScreens {

void BuildBenchmarkGuard(const Frame& frame) {
    Engine::GameObject* guard = Engine::GameObject::Create("PerformanceSceneManager", frame.root->transform());
    auto* loader = guard->AddComponent<Game::GlobalComponent::LoadSceneController>();
    loader->SceneToLoad = Game::GlobalComponent::Constants::Scenes::PerformanceScene;
    guard->AddComponent<Game::GlobalComponent::PerformanceSceneManager>()->MenuPanelManager = frame.switcher;
}

}  // namespace Content::MainMenuScreens
