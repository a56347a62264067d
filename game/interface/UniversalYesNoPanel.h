#pragma once
// The scene's shared yes/no offer dialog: the switch that holds offers back.
#include "engine/core/Behaviour.h"

namespace Game::UI {

class UniversalYesNoPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(UniversalYesNoPanel)
public:
    // Whether yes/no dialogs may open; the hero's death sequence shuts them while it runs.
    static inline bool CanShow = true;
};

}  // namespace Game::UI
