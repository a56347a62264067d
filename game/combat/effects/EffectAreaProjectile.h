#pragma once
// A thrown grenade that leaves a damage area: on its first contact it hits the entity it touched, sets off a
// pooled explosion with its own damage and range, and leaves a pooled area at the impact (standing on the
// surface it hit) that the thrower owns. The area goes back to its pool ReturnToPoolDelay seconds after it
// timed out.
#include "game/combat/weapons/BallisticProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Character::Extras {
class EffectArea;
}

namespace Game::Weapons {

class EffectAreaProjectile : public BallisticProjectile {
    ENGINE_COMPONENT(EffectAreaProjectile)
public:
    Engine::Ref<Engine::GameObject> AreaEffectPrefab;
    float ReturnToPoolDelay = 5.0f;
    // The area the last hit left.
    Engine::Ref<Engine::GameObject> effectArea;
    Engine::Ref<::Game::Character::Extras::EffectArea> effectAreaScript;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void DeInit() override;
};

}  // namespace Game::Weapons
