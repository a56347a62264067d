/*
 * Refreshes slot buttons by asking the concrete panel three questions per slot: whether it is
 * available, which picture it shows and whether it is highlighted. The item being placed lives in
 * currItem, which UpdatePanel sets and the later slot press reads back. Each override first casts
 * the generic slot to its own helper type, and a slot of another kind yields false, no picture or
 * no action. A press on an ability slot equips and closes the dialog, while a press on the free
 * gems slot starts an ad offer and leaves the dialog open.
 */
#include "game/economy/ShopDialogPanel.h"

#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/economy/DialogSlotHelper.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/PlayerAbilityManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"

namespace Game::Shop {

using Game::Character::Superpowers::PlayerAbilityManager;

// A null item keeps the previous currItem, so a plain refresh redraws the slots for the item
// already being placed. Null helpers in the list are skipped.
void ShopDialogPanel::UpdatePanel(Game::Items::GameItem* item) {
    if (item) currItem = item;
    for (const auto& helperRef : DialogHelpers) {
        DialogSlotHelper* helper = helperRef.Get();
        if (!helper) continue;
        const bool available = CheckAvailable(helper, currItem.Get());
        auto image = GetImage(helper);
        const bool highlighted = CheckHighlighted(helper, currItem.Get());
        helper->UpdateSlot(available, image, highlighted);
    }
}

void ShopDialogPanel::Deinit() {
    if (ShopManager* shop = ShopManager::Instance()) shop->CloseDialogPanel();
}

// The ability comes from currItem, so UpdatePanel must have been given one first; otherwise the
// press does nothing and the dialog stays open. The shop's info is updated after equipping, then
// the dialog closes.
void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<Game::Weapons::DialogSuperpowerSlotHelper*>(slot);
    auto* ability = dynamic_cast<Game::Items::GameItemAbility*>(currItem.Get());
    if (!button || !ability) return;
    if (Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance()) stuff->EquipAbility(ability, button->SlotIndex);
    if (ShopManager* shop = ShopManager::Instance()) shop->UpdateInfo();
    Deinit();
}

// False also when no item is set, because the cast of a null item gives null.
bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem* item) {
    auto* button = dynamic_cast<Game::Weapons::DialogSuperpowerSlotHelper*>(slot);
    auto* ability = dynamic_cast<Game::Items::GameItemAbility*>(item);
    return button && ability && button->Active == ability->IsActive;
}

std::shared_ptr<Engine::Sprite> SuperPowerDialogPanel::GetImage(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<Game::Weapons::DialogSuperpowerSlotHelper*>(slot);
    // Checked before the conversion to an unsigned index, where -1 would turn into a huge number.
    if (!button || button->SlotIndex < 0) return nullptr;
    const auto index = static_cast<std::size_t>(button->SlotIndex);
    Game::Items::GameItemAbility* placed = nullptr;
    // Active picks which of the two lists the index refers to, so slot 0 exists once in each row.
    // An index past the end of its list, or an empty place in it, shows no icon.
    if (button->Active && index < PlayerAbilityManager::ActiveAbilities.size()) placed = PlayerAbilityManager::ActiveAbilities[index].Get();
    if (!button->Active && index < PlayerAbilityManager::PasiveAbilities.size()) placed = PlayerAbilityManager::PasiveAbilities[index].Get();
    return placed ? placed->ShopVariables.ItemIcon : nullptr;
}

bool SkinDialogPanel::CheckAvailable(DialogSlotHelper*, Game::Items::GameItem*) { return false; }

std::shared_ptr<Engine::Sprite> SkinDialogPanel::GetImage(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<DialogSkinSlotHelper*>(slot);
    if (!button) return nullptr;
    Game::Items::GameItem* worn = Game::Items::StuffManager::ItemInSkinSlot(button->SlotType);
    return worn ? worn->ShopVariables.ItemIcon : nullptr;
}

namespace {
using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;
using Game::GlobalComponent::HelpfulAds::HelpfullAdsType;
}  // namespace

void BuyGemsDialogPanel::ProceedSlot(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<Game::Weapons::DialogBuyGemsSlotHelper*>(slot);
    if (!button || !button->ForFree) return;
    if (HelpfullAdsManager* ads = HelpfullAdsManager::TryInstance()) {
        // The answer arrives through a callback, so it holds a Ref to the panel and tests it
        // before use instead of relying on a raw this.
        ads->OfferAssistance(HelpfullAdsType::FreeGems, [self = Engine::Ref<BuyGemsDialogPanel>(this)](bool given) {
            if (self.Get()) self->Refresh(given);
        });
    }
    // Once asked, the offer cannot be pressed again.
    button->UpdateSlot(false, GetImage(button), CheckHighlighted(button, currItem.Get()));
}

bool BuyGemsDialogPanel::CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem*) {
    auto* button = dynamic_cast<Game::Weapons::DialogBuyGemsSlotHelper*>(slot);
    HelpfullAdsManager* ads = HelpfullAdsManager::TryInstance();
    return button && button->ForFree && ads && ads->IsReady();
}

// Besides returning the sprite this writes the slot's price and amount texts, so every UpdatePanel
// pass refreshes them too. With no ads manager, or an offer that is not a MoneyAds, the amount
// reads "+0".
std::shared_ptr<Engine::Sprite> BuyGemsDialogPanel::GetImage(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<Game::Weapons::DialogBuyGemsSlotHelper*>(slot);
    if (!button || !button->ForFree) return nullptr;
    if (button->PriceText.Get()) button->PriceText->SetText("FREE!");
    if (button->ValueText.Get()) {
        HelpfullAdsManager* ads = HelpfullAdsManager::TryInstance();
        const auto* offer = dynamic_cast<const Game::GlobalComponent::HelpfulAds::MoneyAds*>(
            ads ? ads->GetAdsByType(HelpfullAdsType::FreeGems) : nullptr);
        button->ValueText->SetText("+" + std::to_string(offer ? offer->AddedMoney : 0));
    }
    return FreeGemsSprite;
}

}  // namespace Game::Shop
