#pragma once
// The main menu's driver. So far only the mode choice: the chosen mode's name is kept under "Mode", which the
// play scene reads to decide whether the campaign's missions switch on.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

#include <string>

namespace Game::UI {

class UIMainMenu : public Engine::Behaviour {
    ENGINE_COMPONENT(UIMainMenu)
public:
    // Plain preference string.
    static constexpr const char* ModeKey = "Mode";

    // Bound to the mode buttons.
    void SelectMode(const std::string& modeName);

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("SelectMode", &UIMainMenu::SelectMode); }
};

}  // namespace Game::UI
