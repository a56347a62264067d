/*
 * Turns each entry into a melee state into one attack order: OnStateEnter caches the weapon layer
 * and the chosen move, and the first OnStateUpdate passes that move on and closes the latch.
 */
#include "game/city/npc/NPCMeleeHitAssistant.h"

#include "game/city/npc/NPCShootingAssistant.h"
#include "game/city/npc/SmartHumanoidWeaponController.h"

#include "engine/animation/Animator.h"

namespace Game::Enemy {

void NPCMeleeHitAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    weaponController = RunningWeaponLayer(animator);
    // Read once here, so a change of the integer during the state does not alter the blow.
    meleeAttackState = animator.GetInteger("Melee");
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (hitted) return;
    // The latch closes even without a weapon layer, so this entry does not try again.
    hitted = true;
    if (SmartHumanoidWeaponController* weapons = weaponController.Get()) weapons->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace Game::Enemy
