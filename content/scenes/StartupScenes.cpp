#include "content/scenes/StartupScenes.h"

#include "content/scenes/LoadingScreenContent.h"

#include "engine/core/SceneManager.h"

namespace Content {

void RegisterStartupScenes() {
    Engine::SceneManager::RegisterScene("Starter", &BuildStarterScene, 0);
    Engine::SceneManager::RegisterScene("MainMenu", &BuildMainMenuScene, 1);
    Engine::SceneManager::RegisterScene("GamePlay", &BuildGamePlayScene, 2);
    Engine::SceneManager::RegisterScene("PerformanceScene", &BuildPerformanceScene, 3);
    RegisterLoadingScreen();
}

}  // namespace Content
