#pragma once
// The hero's ability slots: 3 active and 5 passive, shared for the whole run, mirrored in the loadout's ability
// arrays. An ability works only while it sits in a slot.
#include "engine/core/Ref.h"

#include <array>

class GameItemSkin;

namespace Game::Items {
class GameItemAbility;
}

namespace Game::Character::Superpowers {

class PlayerAbilityManager {
public:
    using Ability = Game::Items::GameItemAbility;

    static inline std::array<Engine::Ref<Ability>, 3> ActiveAbilities;
    static inline std::array<Engine::Ref<Ability>, 5> PasiveAbilities;

    // Switches every placed ability on: active slots first.
    static void EnableEbilities();
    // Fills the slots from the loadout. A stored ID the database lacks, or one naming an item that is not an
    // ability, leaves its slot empty (the latter with a warning); a stored 0 leaves the slot as it was.
    static void LoadAbilities();
    // Writes the slots to the loadout and saves it.
    static void SaveAbilities();
    // Places the ability in the slot of its kind; the slot's previous item is switched off first.
    static void AddAbility(Ability* ability, int slotIndex);
    // Empties the first slot holding it and switches it off; saves in every case.
    static void RemoveAbility(Ability* ability);
    static bool IsAbilityAdded(const Ability* ability);
    // False while a placed ability other than `ability` needs the skin.
    static bool SkinCanBeRemoved(const GameItemSkin* skin, const Ability* ability);
    // The first slot of its kind holding it, or -1.
    static int GetSlotIndex(const Ability* ability);
};

}  // namespace Game::Character::Superpowers
