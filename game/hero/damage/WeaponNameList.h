#pragma once
// Weapon names; every member name is also a profile name (the old profile's weapon-owned flags). A weapon
// carries one as its identity for combos and quest tasks, and combo texts show the member name.
#include "game/foundation/KessaKindName.h"

#include <boost/describe/enum.hpp>

namespace Game::Character::CharacterController {

enum class WeaponNameList {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists = 0,
    Knife = 1,
    Bat = 2,
    BattleAxe = 3,
    Pistol = 4,
    Revolver = 5,
    Shotgun = 6,
    SMG = 7,
    Rifle = 8,
    EnergyGun = 9,
    Minigun = 24,
    PlasmaBlades = 25,
};
BOOST_DESCRIBE_ENUM(WeaponNameList, SuperKick, Ability, Any, None, Fists, Knife, Bat, BattleAxe, Pistol, Revolver,
                    Shotgun, SMG, Rifle, EnergyGun, Minigun, PlasmaBlades)

}  // namespace Game::Character::CharacterController

// Stored profiles name it without a namespace.
KESSA_KIND_NAME(Game::Character::CharacterController::WeaponNameList, "WeaponNameList");
