#pragma once
// The hit entity of a humanoid NPC. Replacing it by its ragdoll takes a pooled copy of the ragdoll template,
// poses it bone by bone (by name) like the NPC's model, hands it the NPC's health, defence and faction and
// hides the NPC. A ragdoll that can wake up keeps the NPC taken for its return; one that cannot sends the NPC
// back to its pool, so the body stays a corpse. A drowning NPC's ragdoll sinks from its last water height.
#include "game/city/npc/BaseStatusNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class HumanoidStatusNPC : public BaseStatusNPC {
    ENGINE_COMPONENT(HumanoidStatusNPC)
public:
    static constexpr const char* kHipsName = "mixamorig:Hips";

    bool Ragdollable = true;
    // Seconds before a dead NPC's ragdoll goes back to its pool (0: not by this path).
    float RagdollDestroyTime = 0.0f;
    // Template of the NPC's ragdoll.
    Engine::Ref<Engine::GameObject> Ragdoll;
    Engine::Ref<Engine::GameObject> currentRagdoll;

    // Replaces the NPC by its ragdoll, pushing the ragdoll's hips with the force as an impulse.
    virtual void ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& force);
    void ReplaceOnRagdoll(bool canWakeUp) { ReplaceOnRagdoll(canWakeUp, Engine::Vector3()); }
    // The same with the given health on the ragdoll; answers the ragdoll (null without a template or pools).
    Engine::GameObject* ReplaceOnRagdoll(bool canWakeUp, float health);
    // Hips of the current ragdoll, or null.
    Engine::Transform* GetRagdollHips() const;
};
