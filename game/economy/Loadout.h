#pragma once
// Face of the items and shop for the floors below: the saved loadout's weapon slots.
// The saved equipment: weapon slots, the 23 outfit slots and the active and passive ability slots. The tables
// keep the order their entries were added in (a read one, the stored order): the outfit is drawn and an
// equipped item's key found in that order.
#include "game/foundation/OrderedTable.h"
#include "game/hero/SlotRenderer.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace Game::Shop {

class Loadout {
public:
    using Table = Game::GlobalComponent::OrderedTable<std::string, int>;
    using SkinSlot = Game::Character::CharacterController::SkinSlot;

    static constexpr int fromBase = 10;
    static constexpr const char* WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int ActiveSlots = 3;
    static constexpr int PassiveSlots = 5;

    // "WeaponSlot" + slot index → weapon item ID (0: emptied by the player).
    Table Weapons;
    // Outfit slot key → clothes or accessory item ID (0: empty); every key of a new loadout, at 0.
    Table Skin = NewSkin();
    std::vector<int> ActiveSuperpowers = std::vector<int>(ActiveSlots, 0);
    std::vector<int> PasiveSuperpowers = std::vector<int>(PassiveSlots, 0);

    // Every skin ID in table order, then every weapon ID, zeros included.
    std::vector<int> AllValues() const;
    // A loadout read from an older save: missing outfit keys at 0 (after the stored ones) and ability arrays of
    // 3 and 5.
    void Complete();

    static const std::map<SkinSlot, std::string>& KeyFromSkinSlot();
    static const std::map<std::string, SkinSlot>& SkinSlotFromKey();
    static std::string KeyFromWeaponSlot(int slotIndex) { return WeaponsKeyPrefix + std::to_string(slotIndex); }
    // The number after "WeaponSlot"; raises a format error when it is not one.
    static int WeaponSlotFromKey(const std::string& key);

private:
    static Table NewSkin();
};
BOOST_DESCRIBE_STRUCT(Loadout, (), (Weapons, Skin, ActiveSuperpowers, PasiveSuperpowers))

}  // namespace Game::Shop
