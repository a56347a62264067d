#pragma once
// A missile. Simple: pushed by its shooter and moved by physics, its collider on once 1.2 from the start.
// Homing to a point or an entity: it first climbs at Speed to a waypoint set off the launch axes with its
// collider off (so it never touches its shooter), turns, and then runs at Speed along the straight line from
// the waypoint to the point, or to the entity's aim point taken afresh every step. A point reached ends the
// steering; the missile is left to its body until it touches something. Any contact is an explosion hit
// without defence reduction, then the blast.
#include "game/combat/weapons/Projectile.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Game::Weapons {

class HomingProjectile : public Projectile {
    ENGINE_COMPONENT(HomingProjectile)
public:
    // How far from the start a simple missile flies before its collider comes on.
    static constexpr float SimpleArmingDistance = 1.2f;
    // How near the waypoint ends the climb, and the point ends the steering.
    static constexpr float WaypointReach = 0.1f;
    static constexpr float EndReach = 0.01f;

    // The first waypoint in the missile's axes at launch (x right, y up, z forward).
    Engine::Vector3 FirstPoint;
    // World units per second along the current leg.
    float Speed = 10.0f;
    // Distance covered on the current leg.
    float homingStep = 0.0f;
    Engine::Ref<Engine::RigidBody> rigidbody;
    // Found on the object when not set.
    Engine::Ref<Engine::SphereCollider> sphereCollider;
    Engine::Ref<Game::Character::CharacterController::HitEntity> currentOwner;
    // The first waypoint.
    Engine::Vector3 currentTargetPos;
    // The point to reach in point mode.
    Engine::Vector3 endPosition;
    // Start of the current leg.
    Engine::Vector3 startPosition;
    // The entity to reach in target mode.
    Engine::Ref<Game::Character::CharacterController::HitEntity> currentTarget;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    bool isSimple = false;

    void onHit() override;
    void Init(Game::Character::CharacterController::HitEntity* projectileOwner) override;
    // Simple mode, moved by physics.
    void Init(Game::Character::CharacterController::HitEntity* projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction) override;
    // Homing to a point.
    void Init(const Engine::Vector3& targetPosition, Game::Character::CharacterController::HitEntity* projectileOwner,
              float explosionMaxDamage, float projectileDamage, DamageType damageType, float damageReduction);
    // Homing to an entity (a body part stands for the entity it reroutes to).
    void Init(Game::Character::CharacterController::HitEntity* target,
              Game::Character::CharacterController::HitEntity* projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction);
    void DeInit() override;

    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    // Body, collider and trail of a new flight from where the missile is now.
    void StartFlight(Game::Character::CharacterController::HitEntity* projectileOwner);
    // Owner, damages and the climb to the waypoint off the launch axes.
    void StartHoming(Game::Character::CharacterController::HitEntity* projectileOwner, float explosionMaxDamage,
                     float projectileDamage);
    void SetColliderEnabled(bool on) const;
    // homingStep along the line from startPosition to `to`, clamped at `to`.
    Engine::Vector3 AlongLeg(const Engine::Vector3& to) const;
    // The target's aim point; the last one known once the target is gone.
    Engine::Vector3 TargetAimPoint();

    Engine::Vector3 lastAimPoint_;
};

}  // namespace Game::Weapons
