/*
 * Applies one rope pull to a body, clearing its old velocity first so that the pull alone sets its
 * speed, however it was moving.
 */
#include "game/hero/IRopeDraggable.h"

#include "engine/physics/RigidBody.h"

namespace RopeNamespace {

void RopePull::Push(Engine::RigidBody* r, float directionMultiplier, float upMultiplier,
                    const Engine::Vector3& offset) const {
    if (!r) return;
    r->SetVelocity(Engine::Vector3::zero);
    r->AddForceAtPosition(VelocityChange(directionMultiplier, upMultiplier), r->position() + offset,
                          Engine::ForceMode::VelocityChange);
}

}  // namespace RopeNamespace
