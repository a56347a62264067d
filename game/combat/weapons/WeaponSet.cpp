/*
 * Answers slot queries by scanning the slots in index order, so the editor's layout decides which
 * of several matching slots wins. A slot counts as empty when it has no template; the pooled
 * instance is not consulted.
 */
#include "game/combat/weapons/WeaponSet.h"

#include "game/economy/GameItem.h"
#include "game/economy/ShopManager.h"

using Game::Shop::ShopManager;

namespace Game::Weapons {

bool WeaponSlot::Available() const {
    const Game::Items::GameItem* item = BuyToUnlock.Get();
    if (!item) return true;
    ShopManager* shop = ShopManager::Instance();
    // Without a shop, a slot that needs a purchase counts as unavailable.
    return shop && shop->BoughtAlredy(item);
}

Weapon* WeaponSet::WeaponInSlot(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return Slots[static_cast<std::size_t>(index)].WeaponPrefab.Get();
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    for (int i = 0; i < SlotCount(); ++i) {
        if (Slots[static_cast<std::size_t>(i)].WeaponSlotType == type) return i;
    }
    return -1;
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    return index < 0 ? nullptr : &Slots[static_cast<std::size_t>(index)];
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    for (WeaponSlot& slot : Slots) {
        // Neither Available nor Universal slots are considered here, unlike in
        // GetEmptySlotOfTypeInt.
        if (slot.WeaponSlotType == type && !slot.WeaponPrefab.Get()) return &slot;
    }
    return nullptr;
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    for (int i = 0; i < SlotCount(); ++i) {
        const WeaponSlot& slot = Slots[static_cast<std::size_t>(i)];
        // Universal ranks equal to an exact match: if slot 2 is Universal and slot 3 is Main, both
        // empty and available, a request for Main returns 2.
        const bool fits = slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        if (fits && slot.Available() && !slot.WeaponPrefab.Get()) return i;
    }
    return -1;
}

}  // namespace Game::Weapons
