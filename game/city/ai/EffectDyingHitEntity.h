#pragma once
// A hit entity that leaves a pooled explosion where it dies, and goes back to its pool at once.
#include "game/foundation/IInitable.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::Effects {
class Explosion;
}

namespace Vorbek::Entity {

class EffectDyingHitEntity : public Game::Character::CharacterController::HitEntity,
                             public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(EffectDyingHitEntity)
public:
    Engine::Ref<Game::Effects::Explosion> m_DeadEffectPrefab;
    // World offset of the effect from the body.
    Engine::Vector3 m_Offset;
    Engine::Ref<Game::Effects::Explosion> m_DeadEffect;

    void Init() override { Initialization(true); }
    void DeInit() override {}
    void OnDie() override;
};

}  // namespace Vorbek::Entity
