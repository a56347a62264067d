#pragma once
// A gun paid with the hero's stamina: each shot costs EnergyPerShot of it, and his cartridge is whatever his
// stamina buys. Other owners shoot it for free. It never recharges and never offers help.
#include "game/combat/weapons/RangedWeapon.h"

namespace Game::Weapons {

class EnergyAmmoRangedWeapon : public RangedWeapon {
    ENGINE_COMPONENT(EnergyAmmoRangedWeapon)
public:
    float EnergyPerShot = 1.0f;

    // Nothing to give back; the events stay until the holder clears them.
    void DeInit() override {}
    int AmmoInCartridgeCount() const override;
    void SetAmmoInCartridgeCount(int count) override { ammoInCartridgeCount = count; }
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoInCartridgeCount()); }
    RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;
};

}  // namespace Game::Weapons
