/*
 * Turns touching a weapon on the ground into owning and equipping it. TakePickUp resolves the item
 * by id, asks the shop whether it is owned, then gives ammunition or the weapon itself. Message,
 * sound and collection follow, and the base class finishes the pickup.
 */
#include "game/economy/WeaponPickup.h"

#include "game/combat/weapons/AmmoManager.h"
#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/ShopManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/interface/hud/InGameLogManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game::PickUps {

void WeaponPickup::TakePickUp() {
    auto* database = Game::Items::ItemsManager::Instance();
    Game::Items::GameItem* item = database ? database->GetItem(GameItemWeaponId) : nullptr;
    auto* weapon = dynamic_cast<Game::Items::GameItemWeapon*>(item);
    // Set before the check, so a wrong id leaves WeaponItem null instead of holding an earlier
    // weapon.
    WeaponItem = weapon;
    if (!weapon) {
        // Left lying: a wrong id must not end the trigger call that touched it.
        Engine::Log::Warning("WeaponPickup {}: item {} is {}", gameObject()->name(), GameItemWeaponId,
                             item ? "not a weapon" : "not in the item database");
        return;
    }
    auto* shop = Game::Shop::ShopManager::Instance();
    // Also returns before the base call, so without a shop the pickup is not taken.
    if (!shop) return;
    if (shop->BoughtAlredy(weapon)) {
        Game::Weapons::Weapon* gun = weapon->Weapon.Get();
        // An owned weapon without a prefab, or a scene without an ammo manager, adds no
        // ammunition, but the pickup still goes on.
        if (auto* ammo = Game::Weapons::AmmoManager::Instance(); ammo && gun) ammo->AddAmmo(gun->AmmoType);
    } else {
        shop->Give(weapon, false);
    }
    // Runs for both cases, and after Give, so a new weapon is already handed over when it is
    // equipped.
    shop->Equip(weapon, true);
    if (auto* log = Game::GlobalComponent::InGameLogManager::TryInstance())
        log->RegisterNewMessage(Game::GlobalComponent::MessageType::Item, weapon->ShopVariables.Name);
    auto* pickups = PickUpManager::Instance();
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance(); sounds && pickups)
        sounds->PlayCustomClipAtPoint(transform()->position(), pickups->WeaponItemPickupSound);
    // One under the collections container is a find for good; any other is ignored there.
    if (auto* collections = Game::GlobalComponent::CollectionPickUpsManager::Instance())
        collections->ElementWasTaken(gameObject());
    // Kept last because the steps above still use this object's name, position and place in the
    // scene.
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps
