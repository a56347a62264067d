#pragma once
// Beside the animator of an NPC's model: the root motion of its clips moves the NPC's body (its rigid body
// when it has a dynamic one, else its root), so a walk clip walks the whole NPC rather than sliding the model
// away from its capsule.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::Enemy {

class NPCRootMotion : public Engine::Behaviour {
    ENGINE_COMPONENT(NPCRootMotion)
public:
    void OnAnimatorMove() override;
    // The walk clip's footstep events: a quiet NPC makes no step sounds.
    void LeftFootStepEvent() {}
    void RightFootStepEvent() {}
    static void DeclareMessages(Engine::MessageTable& messages);
};

}  // namespace Game::Enemy
