#include "content/scenes/StartupScenes.h"

#include "content/scenes/ArenaScene.h"
#include "content/scenes/BenchmarkContent.h"
#include "content/scenes/DebugTestsScene.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/FreeFlowScene.h"
#include "content/scenes/LoadingScreenContent.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "engine/core/SceneManager.h"

namespace Content {

void RegisterStartupScenes() {
    Engine::SceneManager::RegisterScene("Starter", &BuildStarterScene, 0);
    Engine::SceneManager::RegisterScene("MainMenu", &BuildMainMenuScene, 1);
    Engine::SceneManager::RegisterSceneInSteps("GamePlay", [] { return MakeGamePlaySteps(); }, 2);
    Engine::SceneManager::RegisterScene("PerformanceScene", &BuildPerformanceScene, 3);
    Engine::SceneManager::RegisterScene(kFreeFlowScene, &BuildFreeFlowScene, BenchmarkContent::BonusGameBuildIndex);
    Engine::SceneManager::RegisterScene("V7EruriDoza", &BuildSpinWheelScene);
    Engine::SceneManager::RegisterScene("IntroBoss", &BuildIntroBossScene);
    Engine::SceneManager::RegisterScene(ArenaScene::kName, &ArenaScene::Build);
    Engine::SceneManager::RegisterSceneInSteps("GamePlayPackageCars", [] { return MakeGamePlayPackageCarsSteps(); });
    Engine::SceneManager::RegisterScene(kDebugTestsScene, &BuildDebugTestsScene);
    Engine::SceneManager::RegisterSceneInSteps(kDemoScene, &MakeDemoSteps);
    RegisterLoadingScreen();
    BenchmarkContent::RegisterTemplates();
}

}  // namespace Content
