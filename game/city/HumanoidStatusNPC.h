#pragma once
// The hit entity of a humanoid NPC. Only what blasts and the wake-up component ask of it exists so far (whether
// it can become a ragdoll, how long a dead one's ragdoll stays); the replacement by a pooled ragdoll copy of its
// pose comes with the city subsystem.
#include "game/hero/HitEntity.h"

#include "engine/math/Vector3.h"

class HumanoidStatusNPC : public HitEntity {
    ENGINE_COMPONENT(HumanoidStatusNPC)
public:
    bool Ragdollable = true;
    // Seconds before a dead NPC's ragdoll goes back to its pool (0: not by this path).
    float RagdollDestroyTime = 0.0f;

    // Replaces the NPC by its ragdoll, pushing the ragdoll's hips with the force as an impulse.
    virtual void ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& force) {
        (void)canWakeUp;
        (void)force;
    }
};
