/*
 * Works as a small latch between two animator callbacks. Entering the state sets the flag, so no
 * attack comes before the trigger time; passing that time clears it, and the next update spends it
 * on an attack if Fire is held. The controller found on entry is kept for those updates.
 */
#include "game/combat/weapons/ShootingAssistant.h"

#include "game/camera/InputManager.h"
#include "game/combat/weapons/WeaponController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game::Weapons {

namespace {
bool FireHeld() {
    using Game::Character::Input::InputManager;
    using Game::Character::Input::InputType;
    const InputManager* input = InputManager::Instance();
    return input && input->GetInput<bool>(InputType::Fire, false);
}
}  // namespace

void ShootingAssistant::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!weaponController.Get()) {
        // On the animator's object, or the character above it when the animator drives a model of its own.
        weaponController = animator.gameObject()->GetComponentInParent<WeaponController>(true);
        if (!weaponController.Get()) Engine::Log::Error("Can't find WeaponController");
    }
    if (const WeaponController* weapons = weaponController.Get()) {
        // A delay of 0.25 s gives a ShootSpeed of 4; a delay of 0 would divide by zero, so the old
        // speed stays.
        if (const Weapon* weapon = weapons->CurrentWeapon(); weapon && weapon->AttackDelay > 0.0f) {
            animator.SetFloat("ShootSpeed", 1.0f / weapon->AttackDelay);
        }
    }
    shooted = true;
}

void ShootingAssistant::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (Engine::Time::timeScale() == 0.0f) return;
    if (!shooted) {
        WeaponController* weapons = weaponController.Get();
        if (weapons && FireHeld()) weapons->AttackWithWeapon();
        // Spent even when Fire is up; past the trigger time the check below rearms it within this
        // same update.
        shooted = true;
    }
    if (stateInfo.normalizedTime > TriggerNormalizedTime) shooted = false;
}

}  // namespace Game::Weapons
