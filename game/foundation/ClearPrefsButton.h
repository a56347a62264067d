#pragma once
// A button that wipes the whole preference store.
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class ClearPrefsButton : public Engine::Behaviour {
    ENGINE_COMPONENT(ClearPrefsButton)
public:
    void Click();
    static void DeclareMessages(Engine::MessageTable& table) { table.Add("Click", &ClearPrefsButton::Click); }
};

}  // namespace Game::GlobalComponent
