#pragma once
// Marker on each ragdoll part's collider: blasts push the part's body.
#include "engine/core/Behaviour.h"

namespace Game::Enemy {

class RagdollMark : public Engine::Behaviour {
    ENGINE_COMPONENT(RagdollMark)
};

}  // namespace Game::Enemy
