/*
 * On death, places a pooled explosion at the body's position plus an offset and returns the body
 * to the pool, both only when a pool manager exists.
 */
#include "game/city/ai/EffectDyingHitEntity.h"

#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorbek::Entity {

void EffectDyingHitEntity::OnDie() {
    if (Dead) return;
    Game::Character::CharacterController::HitEntity::OnDie();
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (Game::Effects::Explosion* prefab = m_DeadEffectPrefab.Get(); prefab && pools) {
        m_DeadEffect = pools->GetFromPool(prefab, transform()->position() + m_Offset, transform()->rotation());
        if (Game::Effects::Explosion* effect = m_DeadEffect.Get()) {
            Engine::GameObject* self[] = {gameObject()};
            effect->Init(LastHitOwner.Get(), self);
        }
    }
    // Comes last because the effect above still reads this object's transform and is handed its
    // game object.
    if (pools) pools->ReturnToPool(gameObject());
}

}  // namespace Vorbek::Entity
