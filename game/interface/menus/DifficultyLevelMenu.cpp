/*
 * Awake focuses the button that matches the stored difficulty, and selectMode writes a new choice
 * under the same key.
 */
#include "game/interface/menus/DifficultyLevelMenu.h"

#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/UIMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Game::UI {

using Game::GlobalComponent::AppPreferences;

void DifficultyLevelMenu::Awake() {
    Engine::EventSystems::EventSystem* events = Engine::EventSystems::EventSystem::current();
    // A missing entry reads as 0 and picks easy; any nonzero value picks hard.
    Engine::UI::Button* focus = AppPreferences::GetInt(UIMainMenu::DifficultyKey, 0) != 0 ? buttonHard.Get() : buttonEasy.Get();
    if (events && focus) events->SetSelectedGameObject(focus->gameObject());
}

void DifficultyLevelMenu::selectMode(int i) { AppPreferences::SetInt(UIMainMenu::DifficultyKey, i); }

}  // namespace Game::UI
