#include "game/economy/PlayerStoreProfile.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"
#include "game/foundation/SyncStoredData.h"
#include "game/hero/damage/WeaponNameList.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <optional>
#include <utility>

using Game::Character::CharacterController::WeaponNameList;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::SyncStoredData;

namespace Game::Shop {

namespace {
Engine::Ref<PlayerStoreProfile> g_instance;

// Slot key → the item the slot held before its temporary weapon.
std::map<std::string, int>& TemporaryWeapons() {
    static std::map<std::string, int>* slots = [] {
        auto* created = new std::map<std::string, int>();
        // The equipment in use belongs to the running game: a runtime reset starts without it.
        Engine::Runtime::resetting().Add([created] {
            created->clear();
            PlayerStoreProfile::CurrentLoadout = Loadout{};
        });
        return created;
    }();
    return *slots;
}
}  // namespace

PlayerStoreProfile& PlayerStoreProfile::Instance() {
    PlayerStoreProfile* profile = g_instance.Get();
    if (!profile) throw Engine::Error("PlayerStoreProfile is not initialized");
    return *profile;
}

void PlayerStoreProfile::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void PlayerStoreProfile::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PlayerStoreProfile::LoadLoadout() {
    // A missing value is no error (a first run); only an unreadable one is logged by the read.
    std::optional<Loadout> stored;
    if (BaseProfile::HasKey(loadoutSavingKey)) stored = BaseProfile::ResolveValueWitoutDefault<std::optional<Loadout>>(loadoutSavingKey);
    if (!stored) {
        Engine::Log::Warning("Cant find saved loadout. Creating new one.");
        CurrentLoadout = Loadout{};
        return;
    }
    stored->Complete();
    CurrentLoadout = std::move(*stored);
}

void PlayerStoreProfile::ClearLoadout() { BaseProfile::ClearValue(loadoutSavingKey); }

void PlayerStoreProfile::SaveLoadout() {
    Loadout saved = CurrentLoadout;
    for (const auto& [key, previous] : TemporaryWeapons()) saved.Weapons[key] = previous;
    BaseProfile::StoreValue(saved, loadoutSavingKey);
}

void PlayerStoreProfile::MarkTemporaryWeapon(const std::string& slotKey, int previous) {
    TemporaryWeapons().emplace(slotKey, previous);
}

void PlayerStoreProfile::ClearTemporaryWeapon(const std::string& slotKey) { TemporaryWeapons().erase(slotKey); }

void PlayerStoreProfile::ClearTemporaryWeapons() { TemporaryWeapons().clear(); }

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) const {
    return BaseProfile::ResolveValueOrDefault<bool>(weaponName, false);
}

}  // namespace Game::Shop

namespace {
using Game::GlobalComponent::HookInstaller;
using Game::Shop::PlayerStoreProfile;
// A progress reset forgets the loadout and the old profile's weapon flags (one profile name per weapon).
const HookInstaller resetLoadout(BaseProfile::ProgressResetClears, [] { PlayerStoreProfile::ClearLoadout(); });
const HookInstaller resetOldWeapons(BaseProfile::ProgressResetNames, [](std::vector<std::string>& names) {
    BaseProfile::AppendMemberNames<WeaponNameList>(names);
});
// The stored-data migration pays for each weapon the old profile owned.
const HookInstaller oldWeaponNames(SyncStoredData::OldWeaponNames, [](std::vector<std::string>& names) {
    BaseProfile::AppendMemberNames<WeaponNameList>(names);
});
const HookInstaller ownedOldWeapon(SyncStoredData::OwnedOldWeapon, [](const std::string& name) {
    return PlayerStoreProfile::Instance().GetOldWeapon(name);
});
}  // namespace
