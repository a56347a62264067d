/*
 * Start caches the animator and the hero's controller; each IK callback then pulls the left hand
 * to the target's position and rotation, provided both were found, a target is set, DoIKAnimation
 * is on and the hero is aiming.
 */
#include "game/hero/ShootinIKHandler.h"

#include "game/hero/AnimationController.h"

namespace Game::Character::CharacterController {

void ShootinIKHandler::Start() {
    anim = GetComponent<Engine::Animator>();
    animationController = GetComponent<Game::Character::CharacterController::AnimationController>();
}

void ShootinIKHandler::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    Engine::Animator* animator = anim.Get();
    const auto* controller = animationController.Get();
    const Engine::Transform* target = leftIKHandTarget.Get();
    if (!animator || !controller || !target || !DoIKAnimation || !controller->isAiming) return;
    animator->SetIKPositionWeight(Engine::AvatarIKGoal::LeftHand, ikWeightHand);
    animator->SetIKPosition(Engine::AvatarIKGoal::LeftHand, target->position());
    animator->SetIKRotation(Engine::AvatarIKGoal::LeftHand, target->rotation());
    // The hint is optional: without one the hand still gets its target and only the elbow settings
    // are skipped.
    if (const Engine::Transform* hint = leftIKHandHint.Get()) {
        animator->SetIKHintPositionWeight(Engine::AvatarIKHint::LeftElbow, ikWeightElbow);
        animator->SetIKHintPosition(Engine::AvatarIKHint::LeftElbow, hint->position());
    }
}

}  // namespace Game::Character::CharacterController
