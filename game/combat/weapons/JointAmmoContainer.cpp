/*
 * Keeps an ammunition count in memory and moves it to and from the shop's store. SaveAmmo and
 * UpdateAmmo address the store with the same item ID and gemPrice, so the two calls must stay in
 * step. Without an item or a shop, neither touches the store.
 */
#include "game/combat/weapons/JointAmmoContainer.h"

#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/ShopManager.h"
#include "game/hero/PlayerManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using Game::Shop::ShopManager;

namespace Game::Weapons {

int AddAmmoCount(int count, int amount) {
    // Summed in 64 bits because two ints can overflow an int: the largest int plus 1 stays the
    // largest int, and 3 plus -5 gives 0.
    const std::int64_t sum = static_cast<std::int64_t>(count) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int JointAmmoContainer::StackSize() const {
    const Game::Items::GameItemAmmo* item = GameItemAmmo.Get();
    return item ? item->ShopVariables.PerStackAmount : 0;
}

int JointAmmoContainer::ItemID() const {
    const Game::Items::GameItemAmmo* item = GameItemAmmo.Get();
    return item ? item->ID : 0;
}

void JointAmmoContainer::SaveAmmo() const {
    const Game::Items::GameItemAmmo* item = GameItemAmmo.Get();
    ShopManager* shop = ShopManager::Instance();
    if (!item || !shop) return;
    shop->SetBIValue(item->ID, ammoCount, item->ShopVariables.gemPrice);
}

void JointAmmoContainer::UpdateAmmo() {
    const Game::Items::GameItemAmmo* item = GameItemAmmo.Get();
    ShopManager* shop = ShopManager::Instance();
    if (item && shop) {
        // A damaged store may hold a negative amount: it counts as none.
        const int saved = std::max(0, shop->GetBIValue(item->ID, item->ShopVariables.gemPrice));
        // With 0 saved, a count of 15 drops to 0 while 30 stays 30.
        if (saved != 0) {
            ammoCount = saved;
        } else if (ammoCount <= 20) {
            ammoCount = 0;
        }
    }
    using Game::Character::CharacterController::PlayerManager;
    const PlayerManager* players = PlayerManager::Instance();
    WeaponController* weapons = players ? players->WeaponController.Get() : nullptr;
    auto* gun = weapons ? dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    // A melee weapon or empty hand leaves gun null and the text untouched.
    if (gun && gun->AmmoContainer.Get() == this) weapons->UpdateAmmoText(gun);
}

}  // namespace Game::Weapons
