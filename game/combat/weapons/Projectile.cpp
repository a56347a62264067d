/*
 * Gives the projectile classes their shared steps around an impact: finding the entity touched,
 * reading the contact, taking an explosion and going back to the pool. The pool manager is asked
 * for at each use, and without one nothing is taken or returned.
 */
#include "game/combat/weapons/Projectile.h"

#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

Game::Effects::Explosion* Projectile::TakeExplosion(Engine::GameObject* prefab, const Engine::Vector3& at) {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools || !prefab) return nullptr;
    // The explosion comes back without owner, damage or range; the caller has to call its Init.
    return pools->GetFromPool<Game::Effects::Explosion>(prefab, at);
}

HitEntity* Projectile::TouchedEntity(const Engine::Collision& collision) {
    const Engine::Collider* other = collision.collider();
    Engine::GameObject* go = other ? other->gameObject() : nullptr;
    return go ? go->GetComponent<HitEntity>() : nullptr;
}

void Projectile::FirstContact(const Engine::Collision& collision, Engine::Vector3& point,
                              Engine::Vector3& normal) const {
    if (collision.contactCount() > 0) {
        const Engine::ContactPoint& first = collision.GetContact(0);
        point = first.point();
        normal = first.normal();
    } else {
        // A zero normal tells the caller that no surface direction is known, so it must not be
        // used as a direction unchecked.
        point = transform()->position();
        normal = Engine::Vector3::zero;
    }
}

void Projectile::SetTrailActive(bool active) const {
    if (Engine::GameObject* trail = Trail.Get()) trail->SetActive(active);
}

// Only hands the object back; ending the flight is up to DeInit.
void Projectile::ReturnToPool() {
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

}  // namespace Game::Weapons
