/*
 * Gives each upgradable stat a fixed number and makes its name readable at run time. The enum
 * defines the stats, the Boost.Describe list supplies their names as text, and the last macro
 * names the type itself for stored profiles. StatsManager saves bought steps under the member
 * names, so renaming a member cuts it off from steps already saved.
 */
#pragma once
// The stats the hero can upgrade; the member names are also profile names.
#include "game/foundation/KessaKindName.h"

#include <boost/describe/enum.hpp>

namespace Game::Character::Stats {

enum class StatsList {
    none = -1,
    Health = 0,
    HealthRegeneration = 1,
    Stamina = 2,
    StaminaRegeneration = 3,
    DrivingMaxSpeed = 4,
    CarAcceleration = 5,
    MeleeWeaponDamage = 6,
    MeleeWeaponAttackSpeed = 7,
    ScatterBullets = 8,
    SpecialWeaponDamage = 9,
    SpecialWeaponStaminaCost = 10,
    SuperFlySpeedMult = 11,
    SuperFlySprintStaminaCost = 12,
    ExplosionDamageMult = 13,
    ExplosionForceMult = 14,
    BulletsDefence = 15,
    EnergyDefence = 16,
    ExplosionsDefence = 17,
    SpecialStat1 = 18,
    SpecialStat2 = 19,
    SpecialStat3 = 20,
    CarHealth = 21,
    // The numbers jump from 21 to 50, so a stat's number can't index a dense array.
    HealthPickupChance = 50,
    BodyArmorPickupChance = 51,
};
// Boost.Describe knows only the members listed here. For one left out, enum_to_string returns its
// fallback, and StatsManager would keep that stat's steps under "none".
BOOST_DESCRIBE_ENUM(StatsList, none, Health, HealthRegeneration, Stamina, StaminaRegeneration, DrivingMaxSpeed,
                    CarAcceleration, MeleeWeaponDamage, MeleeWeaponAttackSpeed, ScatterBullets, SpecialWeaponDamage,
                    SpecialWeaponStaminaCost, SuperFlySpeedMult, SuperFlySprintStaminaCost, ExplosionDamageMult,
                    ExplosionForceMult, BulletsDefence, EnergyDefence, ExplosionsDefence, SpecialStat1, SpecialStat2,
                    SpecialStat3, CarHealth, HealthPickupChance, BodyArmorPickupChance)

}  // namespace Game::Character::Stats

// Stored profiles name it without a namespace.
KESSA_KIND_NAME(Game::Character::Stats::StatsList, "StatsList");
