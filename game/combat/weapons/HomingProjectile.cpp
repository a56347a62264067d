/*
 * Flies a pooled missile in a mode that the chosen Init stores as flags, which FixedUpdate reads
 * on each physics step. StartFlight resets what the modes share, and StartHoming adds the
 * waypoint. While homing, the position is not accumulated but computed anew from startPosition,
 * homingStep and the end of the leg. A contact runs OnCollisionEnter, onHit and DeInit in that
 * order, and DeInit clears the flags for the next flight.
 */
#include "game/combat/weapons/HomingProjectile.h"

#include "game/city/npc/BodyPartDamageReciever.h"
#include "game/combat/effects/Explosion.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"

using Game::Enemy::BodyPartDamageReciever;

using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

namespace {
// Legs no longer than this count as having no length, which keeps AlongLeg from dividing by zero.
constexpr float kDistanceEpsilon = 0.00001f;
}  // namespace

// --- starts ----------------------------------------------------------------------------------------------------------

void HomingProjectile::Init(HitEntity* projectileOwner) {
    // The -1 leaves ProjectileDamage as it is; the overload ignores the two zeros and the damage
    // type.
    Init(projectileOwner, 0.0f, -1.0f, DamageType::Explosion, 0.0f);
}

// Runs before any mode sets its own fields: startPosition is the origin of the first leg and of
// the arming distance. homingStep must return to 0, or a reused missile would begin part of the
// way along its leg.
void HomingProjectile::StartFlight(HitEntity* projectileOwner) {
    if (!rigidbody.Get()) rigidbody = GetComponent<Engine::RigidBody>();
    if (!sphereCollider.Get()) sphereCollider = GetComponent<Engine::SphereCollider>();
    SetTrailActive(true);
    startPosition = transform()->position();
    currentOwner = projectileOwner;
    homingStep = 0.0f;
}

void HomingProjectile::Init(HitEntity* projectileOwner, float /*explosionMaxDamage*/, float projectileDamage,
                            DamageType /*damageType*/, float /*damageReduction*/) {
    StartFlight(projectileOwner);
    // -1 keeps the damage held, as in the homing modes: stored, it would heal what the missile hits.
    if (projectileDamage != -1.0f) ProjectileDamage = projectileDamage;
    // FixedUpdate returns early on isSimple, so the two flags below steer nothing in this mode.
    isSimple = true;
    havePosition = true;
    homingToFirstPos = true;
}

void HomingProjectile::StartHoming(HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage) {
    StartFlight(projectileOwner);
    if (explosionMaxDamage != -1.0f) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1.0f) ProjectileDamage = projectileDamage;
    const Engine::Transform* t = transform();
    // The waypoint is fixed in world space here, so later turns of the missile don't move it. With
    // FirstPoint (0, 2, 3) it lies 2 above and 3 ahead of the launch position.
    currentTargetPos = startPosition + t->right() * FirstPoint.x + t->up() * FirstPoint.y + t->forward() * FirstPoint.z;
    homingToFirstPos = true;
}

void HomingProjectile::Init(const Engine::Vector3& targetPosition, HitEntity* projectileOwner,
                            float explosionMaxDamage, float projectileDamage, DamageType /*damageType*/,
                            float /*damageReduction*/) {
    StartHoming(projectileOwner, explosionMaxDamage, projectileDamage);
    endPosition = targetPosition;
    havePosition = true;
}

void HomingProjectile::Init(HitEntity* target, HitEntity* projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType /*damageType*/, float /*damageReduction*/) {
    StartHoming(projectileOwner, explosionMaxDamage, projectileDamage);
    // Aim at the entity behind a body part. A part that reroutes to nothing leaves currentTarget
    // null, which TargetAimPoint handles.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(target)) target = part->RerouteEntity.Get();
    currentTarget = target;
    // Without a target the missile stops at its waypoint.
    lastAimPoint_ = currentTargetPos;
    haveTarget = true;
}

// --- steering --------------------------------------------------------------------------------------------------------

void HomingProjectile::SetColliderEnabled(bool on) const {
    if (Engine::SphereCollider* collider = sphereCollider.Get()) collider->SetEnabled(on);
}

// With homingStep 5 on a leg of 20 the result lies a quarter of the way along; past 20 the clamp
// holds it at the end.
Engine::Vector3 HomingProjectile::AlongLeg(const Engine::Vector3& to) const {
    const float length = Engine::Vector3::Distance(startPosition, to);
    // A leg of no length is covered at once.
    const float fraction = length > kDistanceEpsilon ? Engine::Mathf::Clamp01(homingStep / length) : 1.0f;
    return startPosition + (to - startPosition) * fraction;
}

// Refreshes the stored point while the target exists, so its loss in flight leaves a usable end
// for the leg.
Engine::Vector3 HomingProjectile::TargetAimPoint() {
    if (const HitEntity* target = currentTarget.Get()) {
        lastAimPoint_ = target->transform()->position() + target->NPCShootVectorOffset();
    }
    return lastAimPoint_;
}

void HomingProjectile::FixedUpdate() {
    Engine::Transform* t = transform();
    const float dt = Engine::Time::fixedDeltaTime();
    if (isSimple) {
        // Measured as a straight line from the start, not along the path flown.
        if (Engine::Vector3::Distance(t->position(), startPosition) >= SimpleArmingDistance) SetColliderEnabled(true);
        return;
    }
    if (homingToFirstPos) {
        // At Speed 10 and a step of 0.02 s this adds 0.2 units.
        homingStep += dt * Speed;
        t->SetPosition(AlongLeg(currentTargetPos));
        t->LookAt(currentTargetPos);
        if (Engine::Vector3::Distance(t->position(), currentTargetPos) <= WaypointReach) {
            homingToFirstPos = false;
            homingToTarget = true;
            // The new leg starts where the missile really is, up to WaypointReach short of the
            // waypoint, so it doesn't jump. homingStep restarts with it, since it counts distance
            // on the current leg only. The target or point branch below then runs in this same
            // step.
            startPosition = t->position();
            homingStep = 0.0f;
            SetColliderEnabled(true);
        }
    }
    if (homingToTarget && haveTarget) {
        homingStep += dt * Speed;
        // The end of the leg moves with the target while its start stays put, so the missile is
        // placed on a freshly drawn line each step.
        const Engine::Vector3 aim = TargetAimPoint();
        t->SetPosition(AlongLeg(aim));
        const HitEntity* target = currentTarget.Get();
        t->LookAt(target ? target->transform()->position() : aim);
    } else if (homingToTarget && havePosition) {
        t->LookAt(endPosition);
        homingStep += dt * Speed;
        t->SetPosition(AlongLeg(endPosition));
        // Reached: from now on the body carries the missile.
        if (Engine::Vector3::Distance(t->position(), endPosition) <= EndReach) havePosition = false;
    }
}

// --- impact ----------------------------------------------------------------------------------------------------------

void HomingProjectile::OnCollisionEnter(const Engine::Collision& collision) {
    // A touched entity takes the direct hit first; the blast follows whether or not there was one.
    if (HitEntity* victim = TouchedEntity(collision)) {
        Engine::Vector3 point, normal;
        FirstContact(collision, point, normal);
        victim->OnHit(DamageType::Explosion, currentOwner.Get(), ProjectileDamage, point, normal, 0.0f);
    }
    onHit();
}

void HomingProjectile::onHit() {
    // The owner and position are read here, before DeInit clears the owner and gives the missile
    // back. If no explosion can be taken, the missile is still retired.
    if (Game::Effects::Explosion* blast = TakeExplosion(ExplosionPrefab.Get(), transform()->position())) {
        blast->Init(currentOwner.Get(), ExplosionDamage, ExplosionRange, {});
    }
    DeInit();
}

// Leaves the missile ready for reuse. Zeroed velocities keep old motion out of the next flight,
// and the collider has to go off here because StartFlight doesn't switch it off.
void HomingProjectile::DeInit() {
    SetTrailActive(false);
    if (Engine::RigidBody* body = rigidbody.Get()) {
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
    }
    SetColliderEnabled(false);
    ReturnToPool();
    currentOwner = nullptr;
    currentTarget = nullptr;
    homingToFirstPos = homingToTarget = haveTarget = havePosition = isSimple = false;
}

}  // namespace Game::Weapons
