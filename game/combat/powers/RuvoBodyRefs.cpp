/*
 * Looks up the hero's body bones once at start and hands them out by body part. The cached fields
 * serve getBodyPartRef, while getHumanBodyBone asks the animator afresh on each call and so also
 * works for bones that have no field here.
 */
#include "game/combat/powers/RuvoBodyRefs.h"

#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Game::Character::CharacterController {

using Engine::HumanBodyBones;
using Game::Character::CharacterController::AnimationController;

void RuvoBodyRefs::Start() {
    const AnimationController* controller = GetComponent<AnimationController>();
    // Without the controller the five fields keep whatever was set on them before, although
    // getHumanBodyBone could still find an animator.
    if (!controller) return;
    head = getHumanBodyBone(HumanBodyBones::Head);
    left_hand = getHumanBodyBone(HumanBodyBones::LeftHand);
    right_hand = getHumanBodyBone(HumanBodyBones::RightHand);
    left_leg = getHumanBodyBone(HumanBodyBones::LeftFoot);
    right_leg = getHumanBodyBone(HumanBodyBones::RightFoot);
}

Engine::Transform* RuvoBodyRefs::getBodyPartRef(RuvoBodyPart part) const {
    switch (part) {
        case RuvoBodyPart::head: return head.Get();
        case RuvoBodyPart::left_hand: return left_hand.Get();
        case RuvoBodyPart::right_hand: return right_hand.Get();
        case RuvoBodyPart::left_leg: return left_leg.Get();
        case RuvoBodyPart::right_leg: return right_leg.Get();
        case RuvoBodyPart::throwablePos: return throwablePos.Get();
    }
    return nullptr;
}

// The animator on this object is also the fallback when the controller exists but has no main
// animator.
Engine::Transform* RuvoBodyRefs::getHumanBodyBone(HumanBodyBones bone) const {
    const AnimationController* controller = GetComponent<AnimationController>();
    const Engine::Animator* animator = controller ? controller->MainAnimator() : nullptr;
    if (!animator) animator = GetComponent<Engine::Animator>();
    return animator ? animator->GetBoneTransform(bone) : nullptr;
}

}  // namespace Game::Character::CharacterController
