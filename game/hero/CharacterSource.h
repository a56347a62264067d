#pragma once
// Marks the collider of a driven vehicle that quest vehicle points react to.
#include "engine/core/Behaviour.h"

namespace Game::Character::CharacterController {

class CharacterSource : public Engine::Behaviour {
    ENGINE_COMPONENT(CharacterSource)
};

}  // namespace Game::Character::CharacterController
