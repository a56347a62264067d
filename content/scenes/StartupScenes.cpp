/*
 * Ties scene names to the functions that build them and registers a few templates in the same
 * pass. The builders are only handed over and none of them runs here, so the pass has to come
 * before the first scene is asked for by name. Some scenes also get a build index, 0 to 4 plus the
 * one of the free-flow sample; the others are registered by name alone.
 */
#include "content/scenes/StartupScenes.h"

#include "content/scenes/ArenaScene.h"
#include "content/scenes/BenchmarkContent.h"
#include "content/scenes/CharacterMenuScene.h"
#include "content/scenes/CityTemplateScene.h"
#include "content/scenes/DebugTestsScene.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/DerbyScene.h"
#include "content/scenes/FreeFlowScene.h"
#include "content/scenes/LoadingScreenContent.h"
#include "content/scenes/ZoneAuthoringScene.h"
#include "content/scenes/EditorToolsScene.h"
#include "content/scenes/MapAuthoringScene.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "engine/core/SceneManager.h"

namespace Content {

void RegisterStartupScenes() {
    Engine::SceneManager::RegisterScene("Consent", &BuildConsentScene, 0);
    Engine::SceneManager::RegisterScene("Starter", &BuildStarterScene, 1);
    // The start component of "Starter" names this scene with the same literal, so the two strings
    // have to change together.
    Engine::SceneManager::RegisterScene("MainMenu", &BuildMainMenuScene, 2);
    Engine::SceneManager::RegisterSceneInSteps("GamePlay", [] { return MakeGamePlaySteps(); }, 3);
    Engine::SceneManager::RegisterScene("PerformanceScene", &BuildPerformanceScene, 4);
    // The index is the constant in BenchmarkContent, so a change made there reaches this
    // registration as well.
    Engine::SceneManager::RegisterScene(kFreeFlowScene, &BuildFreeFlowScene, BenchmarkContent::BonusGameBuildIndex);
    Engine::SceneManager::RegisterScene("V7EruriDoza", &BuildSpinWheelScene);
    Engine::SceneManager::RegisterScene("IntroBoss", &BuildIntroBossScene);
    Engine::SceneManager::RegisterScene(ArenaScene::kName, &ArenaScene::Build);
    Engine::SceneManager::RegisterScene(DerbyScene::kName, &DerbyScene::Build);
    Engine::SceneManager::RegisterScene(CharacterMenuScene::kName, &CharacterMenuScene::Build);
    Engine::SceneManager::RegisterSceneInSteps("GamePlayPackageCars", [] { return MakeGamePlayPackageCarsSteps(); });
    Engine::SceneManager::RegisterScene(ZoneAuthoringScene::kName, &ZoneAuthoringScene::Build);
    Engine::SceneManager::RegisterScene(EditorToolsScene::kName, &EditorToolsScene::Build);
    Engine::SceneManager::RegisterScene(MapAuthoringScene::kName, &MapAuthoringScene::Build);
    Engine::SceneManager::RegisterScene(kDebugTestsScene, &BuildDebugTestsScene);
    Engine::SceneManager::RegisterSceneInSteps(kDemoScene, &MakeDemoSteps);
    Engine::SceneManager::RegisterSceneInSteps(kCityTemplateScene, &MakeCityTemplateSteps);
    RegisterLoadingScreen();
    BenchmarkContent::RegisterTemplates();
    DerbyScene::RegisterTemplates();
}

}  // namespace Content
