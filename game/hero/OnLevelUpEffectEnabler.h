#pragma once
// Shows a level-up effect after every level-up, unless the hero is in a vehicle; the effect hides itself.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {

class OnLevelUpEffectEnabler : public Engine::Behaviour {
    ENGINE_COMPONENT(OnLevelUpEffectEnabler)
public:
    Engine::Ref<Engine::GameObject> Effect;

    void Activate();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::CharacterController
