#pragma once
// Base of the pooled projectiles: rockets and grenades that fly by physics, and missiles that steer to a
// waypoint and then to a target or a point. On their first contact they hit the entity they touched, set off
// a pooled explosion where they are and go back to their pool. The pool's take and return do not start or
// stop them: the shooter's Init starts a flight and the projectile's own DeInit ends it.
#include "game/hero/damage/DamageType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Engine {
class Collision;
}
namespace Game::Effects {
class Explosion;
}

namespace Game::Weapons {

class Projectile : public Engine::Behaviour {
    ENGINE_COMPONENT(Projectile)
public:
    using DamageType = Game::Character::CharacterController::DamageType;

    // The explosion set off on impact.
    Engine::Ref<Engine::GameObject> ExplosionPrefab;
    // Shown while the projectile flies; may be empty.
    Engine::Ref<Engine::GameObject> Trail;
    float ExplosionRange = 5.0f;
    // Explosion damage at zero distance.
    float ExplosionDamage = 100.0f;
    // Explosion push at zero distance (ballistic projectiles only).
    float ExplosionForce = 1000.0f;
    // Damage to the entity touched directly.
    float ProjectileDamage = 0.0f;
    // Kind and defence reduction of the direct hit (ballistic projectiles only).
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0.0f;

    // Sets off the explosion and ends the flight.
    virtual void onHit() = 0;
    virtual void Init(Game::Character::CharacterController::HitEntity* projectileOwner) = 0;
    // A damage of -1 keeps the value the projectile holds (the template's, or the last flight's).
    virtual void Init(Game::Character::CharacterController::HitEntity* projectileOwner, float explosionMaxDamage,
                      float projectileDamage, DamageType damageType, float damageReduction) = 0;
    // Ends the flight and returns the projectile to its pool.
    virtual void DeInit() = 0;

    // A copy of the explosion template taken from the pool at that point; null (and nothing taken) without a
    // pool manager or when the template carries no Explosion.
    static Game::Effects::Explosion* TakeExplosion(Engine::GameObject* prefab, const Engine::Vector3& at);

protected:
    // The hit entity on the object of the collider a contact touched, or null.
    static Game::Character::CharacterController::HitEntity* TouchedEntity(const Engine::Collision& collision);
    // The first contact's point and normal (the projectile's position and zero without contact points).
    void FirstContact(const Engine::Collision& collision, Engine::Vector3& point, Engine::Vector3& normal) const;
    void SetTrailActive(bool active) const;
    void ReturnToPool();
};

}  // namespace Game::Weapons
