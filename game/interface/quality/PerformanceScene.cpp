#include "game/interface/quality/PerformanceScene.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"

namespace Game::GlobalComponent {

void PerformanceScene::Conclude() {
    if (testEnd) return;
    testEnd = true;
    PlayAnyway();
}

void PerformanceScene::PlayAnyway() {
    AppPreferences::SetInt("firstTimePerformance123", 10);
    BaseProfile::StoreValue(true, "PerformanceDetected");
    if (LoadSceneController* loader = MainMenuLoader.Get()) loader->Load();
}

}  // namespace Game::GlobalComponent
