#pragma once
// A character's weapon slots as the editor lays them out. The code relies on two of them: slot 0, the first
// of type None, holds the fists, and slot 1 is the melee slot. Every slot index has a loadout key,
// "WeaponSlot" followed by the index.
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponEnums.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Items {
class GameItem;
}

namespace Game::Weapons {

class WeaponSlot {
public:
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    // The template equipped here; none means the slot is empty.
    Engine::Ref<Weapon> WeaponPrefab;
    // The pooled copy under the placeholder, inactive until the slot is chosen.
    Engine::Ref<Weapon> WeaponInstance;
    Engine::Ref<Engine::GameObject> Placeholder;
    // When set, the slot can be used only once the shop owns this item.
    Engine::Ref<Game::Items::GameItem> BuyToUnlock;

    bool Available() const;
};

class WeaponSet {
public:
    std::vector<WeaponSlot> Slots;
    bool Locked = false;

    int SlotCount() const { return static_cast<int>(Slots.size()); }
    bool SlotIsEmpty(int index) const { return WeaponInSlot(index) == nullptr; }
    // The slot's template; none for an index outside the slots.
    Weapon* WeaponInSlot(int index) const;
    // -1 when no slot has that type.
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    // The first empty slot of exactly that type.
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    // The first available empty slot of that type or Universal, in index order; -1 when none.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
};

}  // namespace Game::Weapons
