/*
 * Replaces the hit ray of a gun with pooled projectiles. Every attack first passes PrepareAttack,
 * which spends the round, so a launch that fails later still costs one. Aimed and directed shots
 * take a copy with TakeProjectile and push it in Launch; homing shots take theirs through
 * TakeMissile and are started by Init alone. An aimed shot at very short range skips the pool and
 * is settled by PointBlank.
 */
#include "game/combat/weapons/RangeWeaponProjectile.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/HomingProjectile.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

namespace {
// How far ahead of the camera a shot that hits nothing flies.
constexpr float kOpenAirAimDistance = 100.0f;
}  // namespace

Engine::Vector3 RangeWeaponProjectile::CarrierVelocity() const {
    const Engine::RigidBody* carrier = BaseRigidbody.Get();
    return carrier ? carrier->velocity() : Engine::Vector3::zero;
}

// Falls back on the gun's own transform, so callers can use the result without a null check.
const Engine::Transform* RangeWeaponProjectile::LaunchPoint() const {
    const Engine::Transform* muzzle = Muzzle.Get();
    return muzzle ? muzzle : transform();
}

// Inside the class the name Projectile means the inherited prefab field, which hides the type;
// that is why the bodies write Weapons::Projectile.
Projectile* RangeWeaponProjectile::TemplateProjectile() const {
    const Engine::GameObject* prefab = Projectile.Get();
    return prefab ? prefab->GetComponent<Weapons::Projectile>() : nullptr;
}

Projectile* RangeWeaponProjectile::TakeProjectile() const {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools || !Projectile.Get()) return nullptr;
    const Engine::Transform* from = LaunchPoint();
    Engine::GameObject* copy = pools->GetFromPool(Projectile.Get(), from->position(), from->rotation());
    if (!copy) return nullptr;
    if (auto* shot = copy->GetComponent<Weapons::Projectile>()) return shot;
    // Nothing would ever end a copy that cannot fly.
    Engine::Log::Error("{}: the projectile \"{}\" has no Projectile", name(), Projectile->name());
    // The copy is already out of the pool at this point, so it has to be handed back before giving
    // up.
    pools->ReturnToPool(copy);
    return nullptr;
}

void RangeWeaponProjectile::Launch(Weapons::Projectile& shot, const Engine::Vector3& direction) {
    if (auto* body = shot.GetComponent<Engine::RigidBody>()) {
        // With a carrier moving at (0, 0, 20), direction (0, 0, 1), CurveRate 0.2 and
        // ProjectileSpeedRate 50, the push is (0, 0, 20) + (0, 10, 50) = (0, 10, 70).
        // VelocityChange applies it regardless of the body's mass.
        const Engine::Vector3 push = CarrierVelocity() + (direction + Engine::Vector3::up * CurveRate) * ProjectileSpeedRate;
        body->AddForce(push, Engine::ForceMode::VelocityChange);
    }
    // The -1 keeps the explosion damage the projectile holds, while the direct hit takes the gun's
    // own Damage.
    shot.Init(WeaponOwner(), -1.0f, Damage, WeaponDamageType, DefenceIgnorence);
}

// Reads its values from the template, as no copy is taken. The two halves are independent: without
// a victim the explosion still goes off, and without an explosion the victim is still hit.
void RangeWeaponProjectile::PointBlank(HitEntity* victim, const Engine::Vector3& at, const Engine::Vector3& direction) {
    const Weapons::Projectile* shot = TemplateProjectile();
    if (!shot) return;
    if (victim) victim->OnHit(shot->HitDamageType, WeaponOwner(), shot->ProjectileDamage, at, direction, 0.0f);
    if (Game::Effects::Explosion* blast = Weapons::Projectile::TakeExplosion(shot->ExplosionPrefab.Get(), at)) {
        blast->Init(WeaponOwner(), shot->ExplosionDamage, shot->ExplosionRange, shot->ExplosionForce, {});
    }
}

void RangeWeaponProjectile::Attack(HitEntity* owner) {
    if (!PrepareAttack()) return;
    TargetManager* targeting = TargetManager::Instance();
    if (!targeting) return;
    Engine::Vector3 d;
    // The shared record is read at once: the hit's consequences may cast again.
    const CastResult result = targeting->ShootFromCamera(owner, GetScatterVector(), d, AttackDistance, this, true);
    Engine::Vector3 aim = result.HitPosition;
    // Nothing was hit, so there is no hit position to aim at; a point far along the camera's line
    // stands in, and the path from the muzzle converges on the crosshair there.
    if (!result.TargetObject.Get()) {
        const Engine::Camera* camera = targeting->AimCamera();
        const Engine::Vector3 eye = camera ? camera->transform()->position() : LaunchPoint()->position();
        aim = eye + d * kOpenAirAimDistance;
    }
    // A ray of 0.6 is settled on the spot, one of exactly 1 launches a projectile.
    if (result.RayLength < static_cast<float>(MinDistanceForShoot)) {
        PointBlank(result.HitEntity.Get(), aim, d);
    } else if (Weapons::Projectile* shot = TakeProjectile()) {
        const Engine::Transform* muzzle = LaunchPoint();
        Engine::Vector3 u = aim - muzzle->position();
        // An aim point behind the gun: along the shot instead of turning back.
        if (Engine::Vector3::Dot(u, muzzle->forward()) < 0.0f) u = d;
        Launch(*shot, u.normalized());
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::Attack(HitEntity* owner, const Engine::Vector3& direction) {
    if (!PrepareAttack()) return;
    if (Weapons::Projectile* shot = TakeProjectile()) Launch(*shot, direction.normalized());
    OnShootAlarm(owner, nullptr);
}

HomingProjectile* RangeWeaponProjectile::TakeMissile() const {
    // The template is tested before anything leaves the pool. The copy carries the same component
    // type, which is what makes the static_cast below valid; a null copy stays null through it.
    if (!dynamic_cast<const HomingProjectile*>(TemplateProjectile())) {
        if (Projectile.Get()) Engine::Log::Error("{}: the projectile \"{}\" does not home", name(), Projectile->name());
        return nullptr;
    }
    return static_cast<HomingProjectile*>(TakeProjectile());
}

void RangeWeaponProjectile::HomingAttack(HitEntity* owner, const Engine::Vector3& targetPosition) {
    if (!PrepareAttack()) return;
    if (HomingProjectile* missile = TakeMissile()) {
        // No push is given here, unlike in Launch: the missile gets its destination and steers
        // itself.
        missile->Init(targetPosition, WeaponOwner(), -1.0f, Damage, WeaponDamageType, DefenceIgnorence);
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(HitEntity* owner, HitEntity* target) {
    if (!PrepareAttack()) return;
    // Spent, but nothing flies at the shooter himself, nor at nobody.
    if (!target || target == owner) return;
    if (HomingProjectile* missile = TakeMissile()) {
        missile->Init(target, WeaponOwner(), -1.0f, Damage, WeaponDamageType, DefenceIgnorence);
    }
    OnShootAlarm(owner, target);
}

}  // namespace Game::Weapons
