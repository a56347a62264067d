#include "game/combat/effects/EffectAreaProjectile.h"

#include "game/combat/effects/EffectArea.h"
#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"

using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

using Game::GlobalComponent::PoolManager;

void EffectAreaProjectile::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Vector3 point, normal;
    FirstContact(collision, point, normal);
    if (HitEntity* victim = TouchedEntity(collision))
        victim->OnHit(HitDamageType, currentOwner.Get(), ProjectileDamage, point, normal, DefenceIgnorance);

    // Its own damage and range, without the thrower's explosion bonuses, and the explosion's own force.
    const Engine::Vector3 at = transform()->position();
    if (Game::Effects::Explosion* blast = TakeExplosion(ExplosionPrefab.Get(), at))
        blast->Init(currentOwner.Get(), ExplosionDamage, ExplosionRange, {});

    effectArea = nullptr;
    effectAreaScript = nullptr;
    PoolManager* pools = PoolManager::TryInstance();
    if (pools && AreaEffectPrefab.Get()) {
        // The area stands on what it hit: its up axis along the contact normal (upright without one).
        const Engine::Vector3 up = normal.sqrMagnitude() > 0.0f ? normal.normalized() : Engine::Vector3::up;
        const Engine::Quaternion standing = Engine::Quaternion::FromToRotation(Engine::Vector3::up, up);
        if (Engine::GameObject* area = pools->GetFromPool(AreaEffectPrefab.Get(), at, standing)) {
            effectArea = area;
            effectAreaScript = area->GetComponent<::Game::Character::Extras::EffectArea>();
            if (::Game::Character::Extras::EffectArea* script = effectAreaScript.Get())
                script->Activate(currentOwner.Get());
        }
    }
    DeInit();
}

void EffectAreaProjectile::DeInit() {
    // The area of this hit goes back once it timed out and lingered; the pooled grenade forgets it, so a later
    // return cannot hand back an area another grenade took since.
    if (Engine::GameObject* area = effectArea.Get()) {
        const ::Game::Character::Extras::EffectArea* script = effectAreaScript.Get();
        if (PoolManager* pools = PoolManager::TryInstance())
            pools->ReturnToPoolWithDelay(area, (script ? script->EffectDuration : 0.0f) + ReturnToPoolDelay);
    }
    effectArea = nullptr;
    effectAreaScript = nullptr;
    BallisticProjectile::DeInit();
}

}  // namespace Game::Weapons
