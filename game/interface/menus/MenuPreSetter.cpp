/*
 * On Awake, sets the time scale to 1 and, if the stored menu state is Levels, hands LevelsPanel to
 * the panel manager as its FirstOpen.
 */
#include "game/interface/menus/MenuPreSetter.h"

#include "game/foundation/MApplication.h"

#include "engine/core/Time.h"

namespace Game::UI {

void MenuPreSetter::Awake() {
    Engine::Time::SetTimeScale(1.0f);
    using Game::GlobalComponent::MApplication;
    if (MApplication::MenuState() != Game::GlobalComponent::Constants::MenuState::Levels) return;
    if (Game::UI::MenuPanelManager* menu = MenuPanelManager.Get()) menu->FirstOpen = LevelsPanel;
    // The request is used up here; left in place, the next entry to the menu would open on the
    // levels again.
    MApplication::SetMenuState(Game::GlobalComponent::Constants::MenuState::None);
}

}  // namespace Game::UI
