#pragma once
// The weapon enumerations shared by weapons, their holders, the loadout and the animator. Their values are
// fixed (stored data and animator parameters use them); several start below zero.
#include <boost/describe/enum.hpp>

namespace Game::Weapons {

enum class WeaponArchetype { Ranged = 0, Grenade = 1, Melee = 2 };
BOOST_DESCRIBE_ENUM(WeaponArchetype, Ranged, Grenade, Melee)

// The class of a weapon; it decides the slot a weapon goes into.
enum class WeaponTypes { None = -1, Melee = 0, Pistol = 1, Rifle = 2, Heavy = 3, Shotgun = 4, SMG = 5 };
BOOST_DESCRIBE_ENUM(WeaponTypes, None, Melee, Pistol, Rifle, Heavy, Shotgun, SMG)

enum class AmmoTypes {
    None = -1,
    mm9 = 0,
    Magnum357 = 1,
    NATO556mm = 2,
    mm762 = 3,
    cal12 = 4,
    Rocket = 5,
    HomingRocket = 6,
    Grenade = 7,
    Battery = 8,
    HVBattery = 9,
};
BOOST_DESCRIBE_ENUM(AmmoTypes, None, mm9, Magnum357, NATO556mm, mm762, cal12, Rocket, HomingRocket, Grenade, Battery,
                    HVBattery)

enum class WeaponSlotTypes { None = -1, Melee = 0, Additional = 1, Main = 2, Heavy = 3, Universal = 4 };
BOOST_DESCRIBE_ENUM(WeaponSlotTypes, None, Melee, Additional, Main, Heavy, Universal)

// How a recorded attack request aims.
enum class AttackMethod { None = -1, Attack = 0, AttackByDirection = 1, AttackEntity = 2 };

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

// Which particle burst a shot plays at the muzzle.
enum class ShotSFXType { None = -1, Gun = 0, Laser = 1, AlternativeLaser = 2 };

// What pulling the trigger does now.
enum class RangedAttackState { None = -1, Idle = 0, Shoot = 1, Recharge = 2, ShootInFriendly = 3 };

}  // namespace Game::Weapons
