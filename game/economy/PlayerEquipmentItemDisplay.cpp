/*
 * Shows how many of one consumable the player owns and turns a tap into either using one or
 * opening the shop. The count is read from the shop's stored value when the display is enabled;
 * after that the label follows one static event shared by the displays, joined in OnEnable and
 * left in OnDisable. A tap does not write the label itself: it reads the count afresh and hands
 * over to the armour manager or the shop, so a new number has to arrive through the event.
 */
#include "game/economy/PlayerEquipmentItemDisplay.h"

#include "game/economy/BodyArmorManager.h"
#include "game/economy/GameItemBodyArmor.h"
#include "game/economy/GameItemHealth.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using Prefabs::Effects::PowerShield::BodyArmorManager;

namespace Game::Items {

PlayerEquipmentItemDisplay::AmountChanged& PlayerEquipmentItemDisplay::OnAmountChanged() {
    // Built on first use and never deleted. The reset hook is added in the same one-time
    // initialiser, so a reset empties the listener list while references handed out earlier stay
    // valid.
    static AmountChanged* event = [] {
        auto* created = new AmountChanged();
        // Listeners belong to the running game.
        Engine::Runtime::resetting().Add([created] { created->Clear(); });
        return created;
    }();
    return *event;
}

void PlayerEquipmentItemDisplay::DeclareMessages(Engine::MessageTable& table) {
    table.Add("UseEquipmentItem", &PlayerEquipmentItemDisplay::UseEquipmentItem);
}

// Without an item or a shop the count reads 0, so callers take the none-left path instead of
// failing.
int PlayerEquipmentItemDisplay::Owned() const {
    GameItem* item = gameItem.Get();
    auto* shop = Game::Shop::ShopManager::Instance();
    return item && shop ? shop->GetBIValue(item->ID, item->ShopVariables.gemPrice) : 0;
}

void PlayerEquipmentItemDisplay::ShowAmount(int amount) {
    if (Engine::UI::Text* text = amountText.Get()) text->SetText(std::to_string(amount));
}

void PlayerEquipmentItemDisplay::OnEnable() {
    OnAmountChanged().Add({this, &PlayerEquipmentItemDisplay::ChangeText});
    const int amount = Owned();
    ShowAmount(amount);
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    // The first enable only sets initialized, so the top-up can run from the second enable on, and
    // only on the display whose item is the body armour.
    if (initialized && amount > 0 && pickups && gameItem.Get() && gameItem == pickups->BodyArmorGameItem) {
        // The HUD comes back after every ride: it tops the armour up, never spends a refill on a full bar.
        if (BodyArmorManager* armour = BodyArmorManager::Instance()) armour->ResurrectBodyArmor();
    }
    initialized = true;
}

void PlayerEquipmentItemDisplay::OnDisable() { OnAmountChanged().Remove({this, &PlayerEquipmentItemDisplay::ChangeText}); }

// The shared event carries changes of other items too, so the IDs decide whether this label is
// meant.
void PlayerEquipmentItemDisplay::ChangeText(GameItem* item, int amount) {
    GameItem* mine = gameItem.Get();
    if (item && mine && item->ID == mine->ID) ShowAmount(amount);
}

void PlayerEquipmentItemDisplay::UseEquipmentItem() {
    GameItem* item = gameItem.Get();
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    if (!item || !pickups) return;
    const int amount = Owned();
    auto openShop = [&]<typename Kind>() {
        if (Engine::UI::Button* button = shopButton.Get()) button->onClick().Invoke();
        if (auto* shop = Game::Shop::ShopManager::Instance()) shop->JumpToCategory<Kind>(ItemsTypes::HealthKit);
    };
    BodyArmorManager* armour = BodyArmorManager::Instance();
    if (item == pickups->BodyArmorGameItem.Get()) {
        // The shop opens only at a count below 1; with stock left but no armour manager the tap
        // does nothing.
        if (amount < 1) openShop.template operator()<GameItemBodyArmor>();
        else if (armour) armour->ResurrectBodyArmor();
    } else if (item == pickups->HealthKitGameItem.Get()) {
        if (amount > 0) {
            if (armour) armour->ResurrectHealth();
        } else {
            openShop.template operator()<GameItemHealth>();
        }
    }
}

void PlayerEquipmentItemDisplay::DisplayItems(bool value) {
    for (const auto& ref : deactivateItems)
        if (Engine::UI::Image* image = ref.Get()) image->gameObject()->SetActive(value);
}

}  // namespace Game::Items
