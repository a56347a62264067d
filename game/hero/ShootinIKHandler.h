#pragma once
// On the hero: while he aims, his left hand reaches for the gun's fore-grip through the animator's IK pass (the
// gun's IKPointOnGun moves the target and the hint there).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {
class AnimationController;
}

namespace Game::Character::CharacterController {

class ShootinIKHandler : public Engine::Behaviour {
    ENGINE_COMPONENT(ShootinIKHandler)
public:
    Engine::Ref<Engine::Animator> anim;
    float ikWeightHand = 1.0f;
    float ikWeightElbow = 1.0f;
    bool DoIKAnimation = false;
    Engine::Ref<Engine::Transform> leftIKHandTarget;
    Engine::Ref<Engine::Transform> leftIKHandHint;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace Game::Character::CharacterController
