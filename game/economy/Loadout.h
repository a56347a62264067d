#pragma once
// Face of the items and shop for the floors below: the saved loadout's weapon slots.
// The saved equipment: the weapon slots.
#include <boost/describe/class.hpp>

#include <map>
#include <string>

namespace Game::Shop {

class Loadout {
public:
    // "WeaponSlot" + slot index → weapon item ID (0: empty).
    std::map<std::string, int> Weapons;

    static std::string KeyFromWeaponSlot(int slotIndex) { return "WeaponSlot" + std::to_string(slotIndex); }
};
BOOST_DESCRIBE_STRUCT(Loadout, (), (Weapons))

}  // namespace Game::Shop
