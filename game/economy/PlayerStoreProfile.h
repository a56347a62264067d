#pragma once
// Face of the items and shop for the floors below: the hero's saved loadout.
// The hero's store profile: the loadout, the temporary weapons and the old profile's weapon flags.
#include "game/economy/Loadout.h"

#include "engine/core/Behaviour.h"

#include <map>
#include <string>
#include <string_view>

namespace Game::Shop {

class PlayerStoreProfile : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerStoreProfile)
public:
    static constexpr const char* loadoutSavingKey = "Loadout";

    // The equipment in use.
    static inline Loadout CurrentLoadout;

    // The scene's store profile; raises "PlayerStoreProfile is not initialized" when none exists.
    static PlayerStoreProfile& Instance();

    // Reads the stored "Loadout"; a missing or unreadable one is replaced by a new loadout (not stored until the
    // next save), an older one gets the outfit keys and ability slots it lacks.
    static void LoadLoadout();
    // Deletes the profile value "Loadout" without saving; the loadout in memory stays.
    static void ClearLoadout();
    // Stores the current loadout as the profile value "Loadout". A slot holding a temporary weapon is stored
    // with the item it held before, so a quest's weapon never replaces the player's own in the saved game.
    static void SaveLoadout();
    // The slot's weapon is temporary; `previous` is the item the slot held before (kept from the first mark
    // until a real equip clears it).
    static void MarkTemporaryWeapon(const std::string& slotKey, int previous);
    static void ClearTemporaryWeapon(const std::string& slotKey);
    static void ClearTemporaryWeapons();
    // The old profile's flag of owning that weapon (a WeaponNameList member name), read with default false.
    bool GetOldWeapon(std::string_view weaponName) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Shop
