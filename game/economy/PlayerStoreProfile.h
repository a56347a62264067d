#pragma once
// The hero's store profile (bought looks, loadout). Only what the profile reset and the stored-data migration
// call exists so far; completed with the items subsystem.
#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace Game::Shop {

class PlayerStoreProfile : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerStoreProfile)
public:
    static constexpr const char* loadoutSavingKey = "Loadout";

    // The scene's store profile; raises "PlayerStoreProfile is not initialized" when none exists.
    static PlayerStoreProfile& Instance();

    // Deletes the profile value "Loadout" without saving.
    static void ClearLoadout();
    // The old profile's flag of owning that weapon (a WeaponNameList member name), read with default false.
    bool GetOldWeapon(std::string_view weaponName) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Shop
