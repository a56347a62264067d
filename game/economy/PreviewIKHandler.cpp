/*
 * Pins the preview dummy's left hand and elbow to points given by the weapon model on show. When
 * enabled, the weapon's component looks up the handler, switches it on and from then on moves the
 * handler's two target transforms in Update; the handler's IK callback reads them and passes them
 * to the animator while its flag is set.
 */
#include "game/economy/PreviewIKHandler.h"

#include "engine/core/GameObject.h"

namespace Game::Shop {

void PreviewIKHandler::Start() { anim = GetComponent<Engine::Animator>(); }

void PreviewIKHandler::OnAnimatorIK(int layerIndex) {
    (void)layerIndex;
    Engine::Animator* animator = anim.Get();
    if (!DoIKAnimation || !animator) return;
    animator->SetIKPositionWeight(Engine::AvatarIKGoal::LeftHand, ikWeightHand);
    if (Engine::Transform* target = leftIKHandTarget.Get()) {
        animator->SetIKPosition(Engine::AvatarIKGoal::LeftHand, target->position());
        animator->SetIKRotation(Engine::AvatarIKGoal::LeftHand, target->rotation());
    }
    animator->SetIKHintPositionWeight(Engine::AvatarIKHint::LeftElbow, ikWeightElbow);
    if (Engine::Transform* hint = leftIKHandHint.Get()) animator->SetIKHintPosition(Engine::AvatarIKHint::LeftElbow, hint->position());
}

}  // namespace Game::Shop

namespace IKanimations {

void PreviewHandTarget::OnEnable() {
    Game::Shop::PreviewIKHandler* handler = Engine::FindObjectOfType<Game::Shop::PreviewIKHandler>();
    IKHandler = handler;
    if (!handler) return;
    handler->DoIKAnimation = true;
    // The handler's targets are taken over only here, so one assigned to the handler later is
    // picked up at the next enable.
    LeftHandTargetOnPlayer = handler->leftIKHandTarget;
    LeftHandHintOnPlayer = handler->leftIKHandHint;
}

void PreviewHandTarget::OnDisable() {
    if (Game::Shop::PreviewIKHandler* handler = IKHandler.Get()) handler->DoIKAnimation = false;
}

void PreviewHandTarget::Update() {
    // Only the position follows the weapon; the hand's rotation stays that of the target itself.
    if (Engine::Transform* target = LeftHandTargetOnPlayer.Get()) target->SetPosition(transform()->position());
    Engine::Transform* hint = LeftHandHintOnPlayer.Get();
    Engine::Transform* onWeapon = LeftHandHintOnWeapon.Get();
    if (hint && onWeapon) hint->SetPosition(onWeapon->position());
}

}  // namespace IKanimations
