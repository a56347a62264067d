/*
 * Records attack requests and switches the weapon in hand. The Attack overloads start nothing
 * themselves: they fill attackTargetParameters for a later reader. Both activation calls search
 * the list in order and switch through MakeCurrent.
 */
#include "game/combat/WeaponController.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/HitEntity.h"

void WeaponController::Attack() {
    if (!currentWeapon.Get()) return;
    attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(HitEntity* victim) {
    if (!currentWeapon.Get()) return;
    // Only the field this method needs is refreshed, so Direction may still hold an earlier
    // request's value; read AttackMethod first.
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = victim;
}

void WeaponController::Attack(const Engine::Vector3& direction) {
    if (!currentWeapon.Get()) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::MakeCurrent(Weapon* weapon) {
    // Choosing the weapon already in hand skips DeInit, so its use isn't ended.
    if (Weapon* old = currentWeapon.Get(); old && old != weapon) old->DeInit();
    currentWeapon = weapon;
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    for (const auto& listed : Weapons) {
        Weapon* weapon = listed.Get();
        if (weapon && weapon->Archetype == archetype) {
            MakeCurrent(weapon);
            return true;
        }
    }
    return false;
}

void WeaponController::ActivateFists() {
    if (Locked) return;
    for (const auto& listed : Weapons) {
        Weapon* weapon = listed.Get();
        if (weapon && weapon->WeaponNameInList == WeaponNameList::Fists) {
            MakeCurrent(weapon);
            return;
        }
    }
}

void WeaponController::CheckReloadOnWakeUp() {
    // The cast gives null for empty hands as well as for a weapon that isn't a gun.
    auto* gun = dynamic_cast<Game::Weapons::RangedWeapon*>(currentWeapon.Get());
    if (gun && gun->ammoInCartridgeCount < 1) gun->RechargeFinish();
}
