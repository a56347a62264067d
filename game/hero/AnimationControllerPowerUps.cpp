// The hero power-ups' side of the animation controller: the combo layer and the clip events it forwards.
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/hero/AnimationController.h"

namespace Game::Character::CharacterController {

void AnimationController::powerUpAnim(int i) {
    // The power-up combo layer.
    constexpr int comboLayer = 2;
    Engine::Animator* animator = mainAnimator.Get();
    if (!animator) return;
    if (animator->layerCount() > comboLayer) animator->SetLayerWeight(comboLayer, 1.0f);
    animator->SetInteger("comboNo", i);
    animator->SetTrigger("comboTrigger");
}

void AnimationController::AnimatorEvent(const std::string& msg) {
    if (HeroRuvoPowerUps* powers = HeroRuvoPowerUps::instance()) powers->animEventMsg(msg);
}

void AnimationController::PlayEffect(const std::string& msg) {
    if (HeroRuvoPowerUps* powers = HeroRuvoPowerUps::instance()) powers->animEffectMsg(msg);
}

}  // namespace Game::Character::CharacterController
