#pragma once
// Beside the animator of an NPC's model: the root motion of its clips moves the NPC's body (its rigid body
// when it has a dynamic one, else its root), so a walk clip walks the whole NPC rather than sliding the model
// away from its capsule.
#include "engine/core/Behaviour.h"

namespace Game::Enemy {

class NPCRootMotion : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCRootMotion)
public:
    void OnAnimatorMove() override;
};

}  // namespace Game::Enemy
