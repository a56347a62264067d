#pragma once
// Puts the character menu hero's hands on the weapon it holds (the feet are left to the animation).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::UI {

class MenuGunIK : public Engine::Behaviour {
    ENGINE_COMPONENT(MenuGunIK)
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> leftHandIK;
    Engine::Ref<Engine::Transform> rightHandIK;
    Engine::Ref<Engine::Transform> leftFootIK;
    Engine::Ref<Engine::Transform> rightFootIK;
    bool enableLeftHand = true;
    bool enableRightHand = false;

    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace Game::UI
