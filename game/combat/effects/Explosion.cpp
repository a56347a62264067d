#include "game/combat/effects/Explosion.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/HitEntity.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <vector>

namespace Game::Effects {

void Explosion::Init(HitEntity* initiator, IgnoredObjects ignoredGameObjects) {
    explosionInitiator = initiator;
    const Engine::Vector3 centre = transform()->position();
    std::vector<HitEntity*> hit;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(centre, ExplosionRange, AffectedLayerMask)) {
        HitEntity* entity = collider->GetComponentInParent<HitEntity>();
        if (!entity || std::find(hit.begin(), hit.end(), entity) != hit.end()) continue;
        const bool ignored = std::any_of(ignoredGameObjects.begin(), ignoredGameObjects.end(), [entity](Engine::GameObject* g) {
            return g && (entity->gameObject() == g || entity->transform()->IsChildOf(g->transform()));
        });
        if (ignored) continue;
        hit.push_back(entity);
        const Engine::Vector3 away = entity->transform()->position() - centre;
        const float share = 1.0f - std::min(1.0f, away.magnitude() / ExplosionRange);
        entity->OnHit(DamageType, initiator, MaxDamage * share, entity->transform()->position(),
                      away.magnitude() > 1e-5f ? away.normalized() : Engine::Vector3::up, 0.0f);
    }
    if (auto* pools = GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

}  // namespace Game::Effects
