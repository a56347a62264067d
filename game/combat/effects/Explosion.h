#pragma once
// A pooled one-shot blast: a caller takes it from the pool, places it and calls Init, which damages every hit
// entity in its range once (falling off with the distance), skipping the ignored objects, and returns it to
// the pool. Only the damage exists so far; the pushes, sound and visual come with the combat subsystem's
// explosions.
#include "game/hero/DamageType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <span>

class HitEntity;

namespace Game::Effects {

class Explosion : public Engine::Behaviour {
    ENGINE_COMPONENT(Explosion)
public:
    using IgnoredObjects = std::span<Engine::GameObject* const>;

    int AffectedLayerMask = ~0;
    float ExplosionRange = 10.0f;
    float MaxDamage = 100.0f;
    Game::Character::CharacterController::DamageType DamageType = Game::Character::CharacterController::DamageType::Explosion;
    Engine::Ref<HitEntity> explosionInitiator;

    void Init(HitEntity* initiator, IgnoredObjects ignoredGameObjects = {});
};

}  // namespace Game::Effects
