#pragma once
// The blast of a hero power-up or of its thrown object: damage, reach in metres and the layers it is meant for.
#include "engine/core/LayerMask.h"

namespace Game::Character::CharacterController {

class ZsAttack {
public:
    int damage = 0;
    int range = 0;
    Engine::LayerMask damageMask = 0;
};

}  // namespace Game::Character::CharacterController
