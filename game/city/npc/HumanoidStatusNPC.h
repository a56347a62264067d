#pragma once
// The hit entity of a humanoid NPC. The hero's hits on it are crimes (the first on a police-friendly NPC, and
// any kill); water drowns it; impacts and fast movement knock it into a ragdoll that can get up, and death
// replaces it by one that cannot. The ragdoll is a pooled copy posed bone by bone (by name) like the NPC's
// model and thrown along the last hit.
#include "game/city/npc/BaseStatusNPC.h"
#include "game/hero/IRopeDraggable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Game::Character::CharacterController {
class CharacterWaterSensor;
class RagdollWakeUper;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {
class HumanoidStatusNPC : public BaseStatusNPC, public RopeNamespace::IRopeDraggable {
    ENGINE_COMPONENT(HumanoidStatusNPC)
public:
    // Drowning damage per drowning unit.
    static constexpr float DeductedHpForDrowning = 12.0f;
    // Cap and divisor of the hit strength carried into a ragdoll.
    static constexpr float VelocityTreshold = 30.0f;
    static constexpr float VelocityReduction = 5.0f;
    // The humanoid rig's hips, looked for when Hips_Path finds nothing.
    static constexpr const char* kHipsName = "mixamorig:Hips";

    // The layer "SmallDynamic", resolved by the first humanoid NPC created.
    static inline int SmallDynamicLayerNumber = -1;

    // The hips bone of the last corpse ragdoll (it carries the ragdoll mark).
    Engine::Ref<Engine::Transform> cachedGObject;
    std::string Hips_Path = "metarig/hips";
    Engine::Ref<Game::Character::CharacterController::CharacterWaterSensor> WaterSensor;
    // Impacts and fast movement turn the NPC into a ragdoll.
    bool Ragdollable = true;
    Engine::Ref<Engine::GameObject> Ragdoll;
    // Seconds before a dead NPC's ragdoll goes back to its pool (0: no timed return).
    float RagdollDestroyTime = 0.0f;
    // Template of the ragdoll's wake-up component.
    Engine::Ref<Engine::GameObject> RagdollWakeUper;
    // A robot-car NPC: no death-type ragdoll.
    bool IsTransformer = false;
    Engine::Ref<Engine::GameObject> currentRagdoll;
    Engine::Ref<Game::Character::CharacterController::RagdollWakeUper> currentWakeUper;
    Engine::Vector3 ragdollStartVelocity;

    void Init() override;
    void DeInit() override;
    void OnDie() override;
    void Drowning(float waterHeight, float drowningDamageCounter) override;
    // A ragdollable NPC falls into a ragdoll that gets up unless it is dead.
    void OnCollisionSpecific(const Engine::Collision* collision) override;

    // Replaces the NPC by its ragdoll (nothing without a template or while a ragdoll stands in); raises
    // "Current ragdoll for object <name> not inited!" when the pool yields none.
    void ReplaceOnRagdoll(bool canWakeUp, Engine::GameObject*& ragdoll);
    void ReplaceOnRagdoll(bool canWakeUp) {
        Engine::GameObject* ragdoll = nullptr;
        ReplaceOnRagdoll(canWakeUp, ragdoll);
    }
    // The same, then the force pushes the ragdoll's hips as an impulse.
    void ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& force);
    // The ragdoll gets up when the health is above 0.
    void ReplaceOnRagdoll(float health) { ReplaceOnRagdoll(health > 0.0f); }
    // Hips of the current ragdoll (at Hips_Path, else the rig's hips), or null.
    Engine::Transform* GetRagdollHips() const;
    // Dragged by the rope (when ragdollable): he turns on the hero for a while and falls as a ragdoll that may
    // get up, pushed at the hips.
    RopeNamespace::RopeDragKind RopeKind() const override { return RopeNamespace::RopeDragKind::HumanoidNPC; }
    void OnRopeDrag(const RopeNamespace::RopePull& pull) override;

    // The hero's hit: a crime while it lives when it is friendly to the police, and always when it kills.
    void hitFuncQ(Game::Character::CharacterController::HitEntity* disturber);

    void Awake() override;

private:
    Engine::Transform* HipsOf(Engine::GameObject* ragdoll) const;
    void CopyTransformRecurse(const Engine::Transform* source, Engine::GameObject* target);

    // Set while the death road runs: its ragdoll keeps the body for the pool return that follows.
    bool dying_ = false;
};

}  // namespace Game::Enemy
