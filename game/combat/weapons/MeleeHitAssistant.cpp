/*
 * Starts a melee attack once per entry into an animator state: OnStateEnter records the move and
 * rearms the flag, and the first OnStateUpdate sends it.
 */
#include "game/combat/weapons/MeleeHitAssistant.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/GamePlayManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

using Game::GlobalComponent::GamePlayManager;

namespace Game::Weapons {

void MeleeHitAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    previousInteger = 0;
    // Read at entry, so a later change of the integer doesn't alter the move being sent.
    meleeAttackState = animator.GetInteger("Melee");
    if (!weaponController.Get()) WeaponControllerInitialize(animator);
}

void MeleeHitAssistant::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (previousInteger != 0) return;
    // Set before the controller is looked up, so each entry makes one attempt even if none is
    // found.
    previousInteger = 1;
    // A second chance when the lookup at entry found nothing.
    if (!weaponController.Get()) WeaponControllerInitialize(animator);
    if (WeaponController* weapons = weaponController.Get()) weapons->MeleeWeaponAttack(meleeAttackState);
}

void MeleeHitAssistant::WeaponControllerInitialize(Engine::Animator& animator) {
    // On the animator's object, or the character above it when the animator drives a model of its own.
    weaponController = animator.gameObject()->GetComponentInParent<WeaponController>(true);
    if (!weaponController.Get() && GamePlayManager::ShowDebugs) Engine::Log::Error("Can't find WeaponController");
}

}  // namespace Game::Weapons
