/*
 * Puts a button press behind a gate, PlayFlag: Update fires the trigger and shuts it, and Reopen
 * opens it after the wait. The derived power supplies the button, trigger and wait.
 */
#include "game/combat/powers/HeroHandPower.h"

#include "game/camera/Controls.h"
#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"

namespace Game::Character::CharacterController {

using Game::Character::Controls;

void HeroHandPower::Start() {
    if (!animationController.Get()) animationController = GetComponent<Game::Character::CharacterController::AnimationController>();
}

void HeroHandPower::OnDisable() {
    ShowHands(false);
    PlayFlag = true;
}

void HeroHandPower::Update() {
    if (!PlayFlag || !Controls::GetButtonDown(Button())) return;
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(Trigger());
    // Shuts even when no animator was found, so each accepted press costs the full wait.
    PlayFlag = false;
    StartRoutine(Reopen());
}

Engine::Routine HeroHandPower::Reopen() {
    co_await Engine::WaitSeconds(ReadyAfter());
    PlayFlag = true;
}

void HeroHandPower::ShowHands(bool show) {
    if (Engine::GameObject* left = EffectHandLeft.Get()) left->SetActive(show);
    if (Engine::GameObject* right = EffectHandRight.Get()) right->SetActive(show);
}

}  // namespace Game::Character::CharacterController
