#pragma once
// A rocket or grenade: launched by its shooter's push and moved by physics until its first contact, which
// hits the entity it touched with the shooter's damage type and reduction and sets off the explosion. The
// hero's rockets blast harder and push further by his explosion stats. A detached trail stays behind the
// impact for a while, still playing, then goes back to its own pool.
#include "game/combat/weapons/Projectile.h"

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"

namespace Game::Weapons {

class BallisticProjectile : public Projectile {
    ENGINE_COMPONENT(BallisticProjectile)
public:
    // A trail template left behind after impact; may be empty.
    Engine::Ref<Engine::ParticleSystem> DetachedTrail;
    // Seconds the detached trail stays after impact.
    float DetachedTrailLifeTime = 2.0f;
    // Found on the object when not set.
    Engine::Ref<Engine::RigidBody> rigidBody;
    // The shooter.
    Engine::Ref<Game::Character::CharacterController::HitEntity> currentOwner;
    // The explosion values of the current flight.
    float finalExplosionDamage = 0.0f;
    float finalExplosionForce = 0.0f;

    void onHit() override;
    // No explosion damage, the projectile's own hit damage, an explosion hit without reduction.
    void Init(Game::Character::CharacterController::HitEntity* projectileOwner) override;
    void Init(Game::Character::CharacterController::HitEntity* projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction) override;
    void DeInit() override;

    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    // A pooled copy of the detached trail under the projectile, handed back to its pool after the impact.
    void AttachDetachedTrail();
};

}  // namespace Game::Weapons
