#pragma once
// The hit entity of one ragdoll bone: hits aimed at the bone go to the ragdoll's status (head shots count five
// times) and push the ragdoll; the status reads the bone's speed to tell when the body has come to rest. A bone
// striking something at 6 m/s or more is hurt by the blow (the ground and buildings count only while the body
// lies limp, so a ragdoll getting up is not hurt by its own feet).
#include "game/city/npc/RagdollStatus.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace Game::Enemy {

class RagdollDamageReciever : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(RagdollDamageReciever)
public:
    static constexpr float OnCollisionKnockingTreshold = 6.0f;
    static constexpr float MaxVelocityCounter = 15.0f;
    static inline float AppliedForceReducer = 20.0f;
    // Looked up by name when the first receiver is made; -1 until then or when content lacks them.
    static inline int TerrainLayer = -1;
    static inline int SimpleStaticObjectLayer = -1;
    static inline int ComplexStaticObjectLayer = -1;
    static inline int WaterLayer = -1;
    // The hero's vehicle bodies: his own ragdoll is not hurt by the car he falls out of.
    static constexpr int VehicleBodyLayer = 13;

    Engine::Ref<RagdollStatus> RdStatus;
    // The hit sensor the status hung on this bone, or none.
    Engine::Ref<Engine::GameObject> RecieverSensor;
    Engine::Ref<Engine::RigidBody> rigidBody;
    Engine::Ref<Engine::Transform> rootParent;
    float DamageMultiplier = 1.0f;

    // Speed of the bone's body; 0 without one.
    float Magnitude() const;
    Engine::RigidBody* BodyPartRigidbody() const { return rigidBody.Get(); }

    void Awake() override;
    void OnHit(DamageType damageType, Game::Character::CharacterController::HitEntity* owner, float damage,
               const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction) override;
    // The status dies for the whole body.
    void OnDie() override {}
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Game::Enemy
