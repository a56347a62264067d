/*
 * Logs the pickup, adds one armour item to the shop's stock and has the armour manager use one
 * straight away. A stock of 2 thus goes to 3 and back to 2, while the armour is filled.
 */
#include "game/economy/BodyArmorPickUp.h"

#include "game/economy/BodyArmorManager.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/ShopManager.h"
#include "game/interface/hud/InGameLogManager.h"

void BodyArmorPickUp::TakePickUp() {
    if (auto* log = Game::GlobalComponent::InGameLogManager::TryInstance())
        log->RegisterNewMessage(Game::GlobalComponent::MessageType::BodyArmor, "BodyArmor");
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    Game::Items::GameItem* item = pickups ? pickups->BodyArmorGameItem.Get() : nullptr;
    if (auto* shop = Game::Shop::ShopManager::Instance(); item && shop) {
        const bool inGems = item->ShopVariables.gemPrice;
        // Stock must grow before the manager is called, because it wears armour only if it finds
        // an item in stock.
        const int stock = shop->GetBIValue(item->ID, inGems) + 1;
        shop->SetBIValue(item->ID, stock, inGems);
        Game::Items::PlayerEquipmentItemDisplay::CallEvent(item, stock);
    }
    // Worn at once, even over a full bar.
    if (auto* armour = Prefabs::Effects::PowerShield::BodyArmorManager::Instance()) armour->EnableSlider(true);
    PickUp::TakePickUp();
}
