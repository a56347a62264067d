#pragma once
// Base of hand weapons. Only what the foundation and the hero's body call exists so far; completed with the
// combat subsystem.
#include "game/economy/WeaponNameList.h"
#include "game/hero/DamageType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <boost/describe/enum.hpp>

class HitEntity;

enum class WeaponArchetype { Ranged = 0, Grenade = 1, Melee = 2 };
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

class Weapon : public Engine::Behaviour {
    ENGINE_COMPONENT(Weapon)
public:
    Engine::Ref<HitEntity> WeaponOwner;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    AmmoTypes AmmoType = AmmoTypes::None;
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    float Damage = 1.0f;
    Game::Character::CharacterController::DamageType WeaponDamageType =
        Game::Character::CharacterController::DamageType::Bullet;
    // Seconds between two attacks.
    float AttackDelay = 1.0f;
    float lastAttackTime = 0.0f;

    bool IsOnCooldown() const { return Engine::Time::time() - lastAttackTime < AttackDelay; }

    // Ends the weapon's use (returns its cartridge to the reserve in the full weapon).
    virtual void DeInit() {}
};
