/*
 * Drives limb IK by two routes. A gun's point switches on a flag in the scene's handler and then,
 * each frame, drags the handler's own target and hint transforms to the weapon. The other
 * components bypass that handler and write goals straight to their animator during its IK pass.
 */
#include "game/hero/IKanimations.h"

#include "game/hero/ShootinIKHandler.h"

#include "engine/core/Log.h"

using Game::Character::CharacterController::ShootinIKHandler;

namespace IKanimations {

namespace {

// Weights of 1 let the goal fully override the animated pose; with no animator or transform, the
// goal's weights and pose stay untouched.
void FullGoal(Engine::Animator* animator, Engine::AvatarIKGoal goal, const Engine::Transform* at) {
    if (!animator || !at) return;
    animator->SetIKPositionWeight(goal, 1.0f);
    animator->SetIKRotationWeight(goal, 1.0f);
    animator->SetIKPosition(goal, at->position());
    animator->SetIKRotation(goal, at->rotation());
}

}  // namespace

void IKPointOnGun::OnEnable() {
    Engine::Log::Debug("strange");
    IKHandler = Engine::FindObjectOfType<ShootinIKHandler>();
    ShootinIKHandler* handler = IKHandler.Get();
    if (!handler) return;
    handler->DoIKAnimation = true;
    // Cached once per enabling, so Update needs no scene search.
    LeftHandTargetOnPlayer = handler->leftIKHandTarget.Get();
    LeftHandHintOnPlayer = handler->leftIKHandHint.Get();
}

void IKPointOnGun::OnDisable() {
    if (ShootinIKHandler* handler = IKHandler.Get()) handler->DoIKAnimation = false;
}

void IKPointOnGun::Update() {
    // Only the position follows the gun; the target keeps its own rotation.
    if (Engine::Transform* target = LeftHandTargetOnPlayer.Get()) target->SetPosition(transform()->position());
    Engine::Transform* hint = LeftHandHintOnPlayer.Get();
    const Engine::Transform* onWeapon = LeftHandHintOnWeapon.Get();
    if (hint && onWeapon) hint->SetPosition(onWeapon->position());
}

void IKPointsGeneric::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    // Entries apply in order, so if two enabled ones name the same limb, the later pose wins.
    for (const IKData& data : IKArray)
        if (!data.disable) FullGoal(animator.Get(), data.IKGoal, data.IKObject.Get());
}

void IKPointLeftHand::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    FullGoal(animator.Get(), Engine::AvatarIKGoal::LeftHand, leftHandObj.Get());
}

void IKPointRightHand::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    FullGoal(animator.Get(), Engine::AvatarIKGoal::RightHand, handObj.Get());
}

}  // namespace IKanimations
