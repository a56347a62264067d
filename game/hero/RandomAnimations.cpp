/*
 * Sets animator integers and plays a sound as states are entered. The idle choice depends on the
 * hero's controller, which whichever callback runs first looks up and caches; the other two
 * behaviours use only their own fields.
 */
#include "game/hero/RandomAnimations.h"

#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

namespace Game::Character::CharacterController {

void RandomAnimations::Find(Engine::Animator& animator) {
    if (!animationController.Get()) animationController = animator.GetComponent<Game::Character::CharacterController::AnimationController>();
}

void RandomAnimations::OnStateMachineEnter(Engine::Animator& animator, int) { Find(animator); }

void RandomAnimations::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    Find(animator);
    const auto* controller = animationController.Get();
    if (!controller) return;
    const Engine::RigidBody* body = controller->rbody.Get();
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    // Standing still the variant always has time to play (distance / 0 is infinite).
    const float seconds = controller->TargetDistance() / speed;
    // At distance 12 and speed 2 there are 6 seconds left, so a 1.5 second state clears its 4.5
    // second threshold and a variant from 0 to count - 1 is drawn. Otherwise, or with no variants,
    // -1 replaces any earlier choice.
    const int index = seconds > 3.0f * stateInfo.length && count > 0 ? Engine::Random::Range(0, count) : -1;
    animator.SetInteger("IdleIndex", index);
}

void RandomAnimations2Cs::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (intOptName.empty()) return;
    // The upper bound of Range is exclusive, hence the + 1: a range of 2 to 4 can give 2, 3 or 4.
    animator.SetInteger(intOptName, Engine::Random::Range(startIndex, endIndex + 1));
}

void PlaySoundTypeOnAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    using Game::GlobalComponent::PointSoundManager;
    if (PointSoundManager* sounds = PointSoundManager::TryInstance()) sounds->PlaySoundAtPoint(animator.transform()->position(), soundType);
}

}  // namespace Game::Character::CharacterController
