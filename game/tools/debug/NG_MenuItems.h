#pragma once
// Carries nothing in the game (its work belongs to the editor).
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class NG_MenuItems : public Engine::Behaviour {
    ENGINE_COMPONENT(NG_MenuItems)
};

}  // namespace Game::Tools
