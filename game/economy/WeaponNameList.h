#pragma once
// Weapon names; every member name is also a profile name (the old profile's weapon-owned flags).
// Completed with the items subsystem: the members between Fists and Minigun are added there.
#include <boost/describe/enum.hpp>

enum class WeaponNameList {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists = 0,
    Minigun = 24,
    PlasmaBlades = 25,
};
BOOST_DESCRIBE_ENUM(WeaponNameList, SuperKick, Ability, Any, None, Fists, Minigun, PlasmaBlades)
