#pragma once
// A blast a super power enables at the moment of its hit: each enabling sets off a copy of its explosion
// template (a blast without visual that stays where it is), sparing the hero; the copy is destroyed 3 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character {

class SP_VomDamage : public Engine::Behaviour {
    ENGINE_COMPONENT(SP_VomDamage)
public:
    static constexpr float CopyLifeTime = 3.0f;

    // The last copy of the blast it made.
    Engine::Ref<Engine::Transform> temp;
    Engine::Ref<Engine::Transform> ExplosionDamageObj;

    void OnEnable() override;
};

}  // namespace Game::Character
