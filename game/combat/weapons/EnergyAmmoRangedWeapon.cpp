/*
 * Derives the round count from stamina on demand and spends stamina in ChangeAmmo, so for the hero
 * no counter goes down when he shoots.
 */
#include "game/combat/weapons/EnergyAmmoRangedWeapon.h"

#include "game/hero/Player.h"

#include "engine/core/Time.h"

namespace Game::Weapons {

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    if (!player.Get()) return ammoInCartridgeCount;
    // Rounds down: 25 stamina at 10 per shot gives 2. A cost of 0 or less falls back to the stored
    // count.
    return EnergyPerShot > 0.0f ? static_cast<int>(HeroStamina() / EnergyPerShot) : ammoInCartridgeCount;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (amount < 0 && WeaponOwner()) {
        // NPCs shoot it for free.
        if (player.Get()) ChangeHeroStamina(-EnergyPerShot);
    } else {
        // Taken by gains, and by losses of a gun nobody owns.
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent.Invoke(this);
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Engine::Time::time();
    if (FriendlyInLineOfFire(true)) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    return AmmoInCartridgeCount() > 0 ? RangedAttackState::Shoot : RangedAttackState::Idle;
}

}  // namespace Game::Weapons
