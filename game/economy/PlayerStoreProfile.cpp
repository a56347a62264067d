#include "game/economy/PlayerStoreProfile.h"

#include "game/foundation/BaseProfile.h"

#include "engine/core/Ref.h"

namespace Game::Shop {

namespace {
Engine::Ref<PlayerStoreProfile> g_instance;
}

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

void PlayerStoreProfile::ClearLoadout() { BaseProfile::ClearValue(loadoutSavingKey); }

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) const {
    return BaseProfile::ResolveValue<bool>(weaponName, false);
}

}  // namespace Game::Shop
