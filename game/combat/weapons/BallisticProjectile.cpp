/*
 * Carries a pooled projectile through one flight. Init stores the shooter and the damage values,
 * works out the blast for this flight and attaches the trail. The first contact deals the direct
 * hit, then onHit sets off the explosion and DeInit resets the body and returns the object to its
 * pool. That return also triggers the callback which releases the trail.
 */
#include "game/combat/weapons/BallisticProjectile.h"

#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/StatsManager.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

using Game::Character::CharacterController::HitEntity;
using Game::Character::Stats::StatsList;

namespace Game::Weapons {

using Game::GlobalComponent::PoolManager;

void BallisticProjectile::Init(HitEntity* projectileOwner) {
    // The 0 overwrites the stored explosion damage, while -1 keeps the stored hit damage.
    Init(projectileOwner, 0.0f, -1.0f, DamageType::Explosion, 0.0f);
}

void BallisticProjectile::Init(HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    currentOwner = projectileOwner;
    DefenceIgnorance = damageReduction;
    HitDamageType = damageType;
    // The values stay on the pooled projectile for its next flights.
    if (explosionMaxDamage != -1.0f) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != -1.0f) ProjectileDamage = projectileDamage;
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const auto* hero = dynamic_cast<const Game::Character::CharacterController::Player*>(projectileOwner)) {
        // The multipliers go on the flight's own values, not on the stored ones, or they would
        // compound with reuse: 100 at 1.5 gives 150 on each flight, not 225 on the second.
        finalExplosionDamage *= hero->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= hero->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    if (!rigidBody.Get()) rigidBody = GetComponent<Engine::RigidBody>();
    SetTrailActive(true);
    if (DetachedTrail.Get()) AttachDetachedTrail();
}

void BallisticProjectile::AttachDetachedTrail() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) return;
    Engine::ParticleSystem* trail = pools->GetFromPool<Engine::ParticleSystem>(DetachedTrail.Get());
    if (!trail) return;
    trail->transform()->SetParent(transform(), false);
    trail->transform()->SetLocalPosition(Engine::Vector3::zero);
    trail->transform()->SetLocalRotation(Engine::Quaternion::identity);
    trail->Play(true);
    // The callbacks outlive this call, so they hold a Ref and check it again in case the trail is
    // gone by then.
    const Engine::Ref<Engine::ParticleSystem> kept = trail;
    const float lifeTime = DetachedTrailLifeTime;
    // At the impact the trail stays where it is, still playing, and goes back to its pool later, cleared.
    pools->AddBeforeReturnEvent(gameObject(), [kept, lifeTime](Engine::GameObject*) {
        Engine::ParticleSystem* left = kept.Get();
        PoolManager* pools = PoolManager::TryInstance();
        if (!left || !pools) return;
        // Released with its world position kept, before the projectile goes back to the pool, so
        // the trail does not go along with it.
        left->transform()->SetParent(nullptr, true);
        pools->AddBeforeReturnEvent(left->gameObject(), [kept](Engine::GameObject*) {
            // Old particles are removed so that the trail's next user does not start with them.
            if (Engine::ParticleSystem* cleared = kept.Get()) cleared->Clear(true);
        });
        pools->ReturnToPoolWithDelay(left->gameObject(), lifeTime);
    });
}

void BallisticProjectile::OnCollisionEnter(const Engine::Collision& collision) {
    if (HitEntity* victim = TouchedEntity(collision)) {
        Engine::Vector3 point, normal;
        FirstContact(collision, point, normal);
        // Must come before onHit, whose DeInit clears currentOwner.
        victim->OnHit(HitDamageType, currentOwner.Get(), ProjectileDamage, point, normal, DefenceIgnorance);
    }
    onHit();
}

void BallisticProjectile::onHit() {
    // Without an explosion to take, the blast is skipped but the projectile is still returned.
    if (Game::Effects::Explosion* blast = TakeExplosion(ExplosionPrefab.Get(), transform()->position())) {
        blast->Init(currentOwner.Get(), finalExplosionDamage, ExplosionRange, finalExplosionForce, {});
    }
    DeInit();
}

void BallisticProjectile::DeInit() {
    SetTrailActive(false);
    if (Engine::RigidBody* body = rigidBody.Get()) {
        // The body is reused, and leftover speed or spin would carry over into the next launch.
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
    }
    currentOwner = nullptr;
    ReturnToPool();
}

}  // namespace Game::Weapons
