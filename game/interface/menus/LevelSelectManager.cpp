/*
 * Awake creates the buttons, each with a callback into SelectLevel. That stores the chosen level,
 * opens the loading panel and schedules LoadLevel by its message name, which must stay registered
 * in DeclareMessages.
 */
#include "game/interface/menus/LevelSelectManager.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/MApplication.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Game::UI {

void LevelSelectManager::Awake() {
    // Done before the buttons are made, because the loop reads the level 1 record back and would
    // otherwise disable its button.
    LevelInfo first = LevelsProfile::GetLevelInfo(1);
    if (!first.IsAvailable()) {
        first.SetIsAvailable(true);
        LevelsProfile::SetLevelInfo(1, first);
    }
    LevelButtonController* prefab = LevelButtonPrefab.Get();
    if (!prefab) return;
    // Levels count from 1, so a LevelsCount of 10 gives 1 to 10.
    for (int level = 1; level <= LevelsCount; ++level) {
        auto* copy = Engine::Object::Instantiate(prefab->gameObject());
        copy->transform()->SetParent(transform(), true);
        copy->transform()->SetLocalScale(Engine::Vector3::one);
        if (auto* button = copy->GetComponent<LevelButtonController>())
            button->Init([this](int selected) { SelectLevel(selected); }, LevelsProfile::GetLevelInfo(level), level);
        // Activated last, once its number, stars and callback are set.
        copy->SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    if (Game::GlobalComponent::GameManager::ShowDebugs) Engine::Log::Info("Selected level = {}", level);
    Game::GlobalComponent::MApplication::SetCurrentLevel(level);
    if (Game::UI::MenuPanelManager* menu = MenuPanelManager.Get()) menu->OpenPanel(LoadingPanel.Get());
    Invoke("LoadLevel", LoadDelay);
}

void LevelSelectManager::LoadLevel() { Engine::SceneManager::LoadScene("GamePlay"); }

}  // namespace Game::UI
