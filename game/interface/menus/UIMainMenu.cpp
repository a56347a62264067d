#include "game/interface/menus/UIMainMenu.h"

#include "game/foundation/AppPreferences.h"

namespace Game::UI {

void UIMainMenu::SelectMode(const std::string& modeName) { Game::GlobalComponent::AppPreferences::SetString(ModeKey, modeName); }

}  // namespace Game::UI
