/*
 * Carries the root motion of an NPC's clips over to the NPC itself, once per animator move: as a
 * velocity where a dynamic rigid body exists, otherwise as a direct shift of the root.
 */
#include "game/city/npc/NPCRootMotion.h"

#include "game/city/npc/BaseNPC.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Enemy {

// Both handlers are empty; registering them gives the clip's footstep events a receiver.
void NPCRootMotion::DeclareMessages(Engine::MessageTable& messages) {
    messages.Add("LeftFootStepEvent", &NPCRootMotion::LeftFootStepEvent);
    messages.Add("RightFootStepEvent", &NPCRootMotion::RightFootStepEvent);
}

void NPCRootMotion::OnAnimatorMove() {
    auto* animator = GetComponent<Engine::Animator>();
    auto* npc = GetComponentInParent<BaseNPC>();
    if (!animator || !npc) return;
    const Engine::Vector3 delta = animator->deltaPosition();
    Engine::RigidBody* body = npc->NPCRigidbody.Get();
    // A kinematic body does not move by its velocity, so it takes the direct shift further down.
    if (body && !body->isKinematic()) {
        const float dt = Engine::Time::deltaTime();
        // With no time elapsed the divisions below would yield infinite or undefined speeds.
        if (dt <= 0.0f) return;
        // Gravity keeps the vertical speed; the clip sets the pace on the ground.
        const Engine::Vector3 v = body->velocity();
        // A clip step of 0.03 m over 0.02 s becomes 1.5 m/s.
        body->SetVelocity({delta.x / dt, v.y, delta.z / dt});
        return;
    }
    Engine::Transform* root = npc->transform();
    // Here the whole delta counts, its vertical part included.
    root->SetPosition(root->position() + delta);
}

}  // namespace Game::Enemy
