#pragma once
// A gun. Only its type, state, cartridge and recharge flag exist so far; completed with the combat subsystem.
#include "game/combat/Weapon.h"

namespace Game::Weapons {

enum class RangedWeaponType {
    None = -1,
    Pistol = 0,
    Revolver = 1,
    Shotgun = 2,
    SemiRiffle = 3,
    AssaultRifle = 4,
    Launcher = 5,
    Lasergun = 6,
    RocketLauncher = 7,
    Minigun = 8,
    FireEyes = 9,
};
enum class RangedAttackState { None = -1, Idle = 0, Shoot = 1, Recharge = 2, ShootInFriendly = 3 };

class RangedWeapon : public Weapon {
    ENGINE_COMPONENT(RangedWeapon)
public:
    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::Pistol;
    bool IsRecharging = false;
    int AmmoCartridgeCapacity = 1;
    int ammoInCartridgeCount = 0;
    int AmmoOutOfCartridgeCount = 0;

    RangedWeapon() { Archetype = WeaponArchetype::Ranged; }

    // What a pull of the trigger does now.
    virtual RangedAttackState GetRangedAttackState() {
        if (IsRecharging) return RangedAttackState::Recharge;
        if (IsOnCooldown()) return RangedAttackState::Idle;
        return ammoInCartridgeCount > 0 ? RangedAttackState::Shoot : RangedAttackState::Recharge;
    }
    // Ammunition left, cartridge and reserve.
    virtual int AmmoCount() const { return ammoInCartridgeCount + AmmoOutOfCartridgeCount; }
    // Ends a recharge: the cartridge is full.
    void RechargeFinish() {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
        IsRecharging = false;
    }
};

}  // namespace Game::Weapons
