/*
 * Drives an NPC's gunfire from its shooting animation. On entry the state looks up the weapon
 * layer in use, matches the clip's speed to the weapon and holds fire; the updates then request
 * attacks once the clip has passed its trigger point. The lookup is a free function because the
 * melee states need the same layer.
 */
#include "game/city/npc/NPCShootingAssistant.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/npc/SmartHumanoidWeaponController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Time.h"

namespace Game::Enemy {

// Climbs from the animator's object to the NPC, inactive objects included, and tests the type of
// its current controller. A miss at any step gives null, so callers must check the result.
SmartHumanoidWeaponController* RunningWeaponLayer(Engine::Animator& animator) {
    const BaseNPC* npc = animator.gameObject()->GetComponentInParent<BaseNPC>(true);
    const auto* smart = npc ? dynamic_cast<const SmartHumanoidController*>(npc->CurrentController()) : nullptr;
    return smart ? smart->WeaponController.Get() : nullptr;
}

void NPCShootingAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // The controller is pooled: the NPC may run another copy since the last entry.
    weaponController = RunningWeaponLayer(animator);
    if (const SmartHumanoidWeaponController* weapons = weaponController.Get()) {
        // An AttackDelay of 0.25 s gives a ShootSpeed of 4; a delay of zero would divide by zero,
        // so ShootSpeed then keeps its last value.
        if (const auto* weapon = weapons->CurrentWeapon(); weapon && weapon->AttackDelay > 0.0f)
            animator.SetFloat("ShootSpeed", 1.0f / weapon->AttackDelay);
    }
    // Starting as already fired keeps the state from shooting before its trigger point.
    shooted = true;
}

void NPCShootingAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (Engine::Time::timeScale() == 0.0f) return;
    if (!shooted) {
        if (SmartHumanoidWeaponController* weapons = weaponController.Get()) weapons->InvokedAttack();
        shooted = true;
    }
    // With updates at 0.05, 0.12 and 0.15, the second one reopens the latch and the third asks for
    // the attack, then reopens it for the update after.
    if (stateInfo.normalizedTime > TriggerNormalizedTime) shooted = false;
}

}  // namespace Game::Enemy
