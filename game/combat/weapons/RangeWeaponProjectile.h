#pragma once
// A gun that fires pooled projectiles from its muzzle instead of a hit ray: the hand-held launchers and the
// guns of helicopters, tanks and mechs. It keeps everything of a gun (magazine and reserve, recharge,
// cooldown, sound, flash, kick, shot alarm) and replaces the attacks: an aimed shot launches towards the point
// under the crosshair, a directed shot along a direction, a homing shot at a point or an entity. The carrier's
// velocity is added to every launch; a target closer than MinDistanceForShoot is hit and blown up at once,
// without a projectile.
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"

namespace Game::Weapons {

class HomingProjectile;
class Projectile;

class RangeWeaponProjectile : public RangedWeapon {
    ENGINE_COMPONENT(RangeWeaponProjectile)
public:
    // Below this aiming distance the shot is resolved at once.
    static constexpr int MinDistanceForShoot = 1;

    // Launch speed, given as a change of velocity.
    float ProjectileSpeedRate = 50.0f;
    // Share of straight up added to the launch direction (0.2: a fifth of the speed upwards).
    float CurveRate = 0.0f;
    // The carrier's body (a vehicle), whose velocity every launch inherits; may be empty.
    Engine::Ref<Engine::RigidBody> BaseRigidbody;

    using RangedWeapon::Attack;
    // Aimed through the camera and the crosshair.
    void Attack(Game::Character::CharacterController::HitEntity* owner) override;
    void Attack(Game::Character::CharacterController::HitEntity* owner, const Engine::Vector3& direction) override;
    void HomingAttack(Game::Character::CharacterController::HitEntity* owner, const Engine::Vector3& targetPosition);
    // At the owner himself it spends the shot and launches nothing.
    void HomingAttack(Game::Character::CharacterController::HitEntity* owner,
                      Game::Character::CharacterController::HitEntity* target);

private:
    Engine::Vector3 CarrierVelocity() const;
    const Engine::Transform* LaunchPoint() const;
    // The projectile template's own component; null without a template or when it carries none.
    Weapons::Projectile* TemplateProjectile() const;
    // A pooled copy of the template at the muzzle, or null.
    Weapons::Projectile* TakeProjectile() const;
    // The same for a template that homes; null (nothing taken) for one that does not.
    HomingProjectile* TakeMissile() const;
    // Pushes the copy with w + ProjectileSpeedRate × (u + up × CurveRate) and starts its flight.
    void Launch(Weapons::Projectile& shot, const Engine::Vector3& direction);
    // The shot at a target closer than MinDistanceForShoot: its hit and the explosion at the aim point.
    void PointBlank(Game::Character::CharacterController::HitEntity* victim, const Engine::Vector3& at,
                    const Engine::Vector3& direction);
};

}  // namespace Game::Weapons
