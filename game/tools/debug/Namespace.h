#pragma once
// Carries nothing in the game (its work belongs to the editor).
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class Namespace : public Engine::Behaviour {
    ENGINE_COMPONENT(Namespace)
};

}  // namespace Game::Tools
