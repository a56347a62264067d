/*
 * On each IK call of the animator, pulls every enabled hand onto its target transform, in position
 * and rotation; without an animator nothing happens.
 */
#include "game/interface/menus/MenuGunIK.h"

namespace Game::UI {

void MenuGunIK::OnAnimatorIK(int /*layerIndex*/) {
    Engine::Animator* a = animator.Get();
    if (!a) return;
    auto hold = [a](Engine::AvatarIKGoal goal, const Engine::Transform* target) {
        if (!target) return;
        // Full weight makes the target replace the animated pose; at weight 0 the goals set below
        // would not show.
        a->SetIKPositionWeight(goal, 1.0f);
        a->SetIKRotationWeight(goal, 1.0f);
        a->SetIKPosition(goal, target->position());
        a->SetIKRotation(goal, target->rotation());
    };
    if (enableLeftHand) hold(Engine::AvatarIKGoal::LeftHand, leftHandIK.Get());
    if (enableRightHand) hold(Engine::AvatarIKGoal::RightHand, rightHandIK.Get());
}

}  // namespace Game::UI
