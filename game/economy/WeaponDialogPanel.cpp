/*
 * Connects the shop's weapon dialog with the hero's weapon slots. CheckAvailable decides whether a
 * slot suits the weapon and records in BuyFirst whether it must be bought, and GetImage reads that
 * flag. ProceedSlot equips the dialog's current item, while BuySlot leads to the purchase question
 * in BuyWeaponSlot. Slots that are not weapon slots are ignored throughout.
 */
#include "game/economy/WeaponDialogPanel.h"

#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/DialogSlotHelper.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/UniversalYesNoPanel.h"

#include "engine/core/Log.h"

#include <utility>

namespace Game::Shop {

void WeaponDialogPanel::BuyWeaponSlot(Game::Items::GameItem* weaponSlot, std::function<void()> additionalAction) {
    if (!weaponSlot) return;
    ShopManager* shop = ShopManager::Instance();
    Game::UI::UniversalYesNoPanel* dialog = Game::UI::UniversalYesNoPanel::Instance();
    if (!shop || !dialog) {
        Engine::Log::Warning("WeaponDialogPanel: no shop or yes/no dialog to offer {}", weaponSlot->ShopVariables.Name);
        return;
    }
    // Worked out once, when the question opens; the dialog is not updated if the money changes
    // while it is showing.
    const bool disabled = !shop->ItemAvailableForBuy(weaponSlot) || !ShopManager::EnoughMoneyToBuyItem(weaponSlot);
    const std::string message = "Do you realy want to buy " + weaponSlot->ShopVariables.Name + " for " +
                                std::to_string(weaponSlot->ShopVariables.price) + " cash?";
    // The answer comes later, so the lambda keeps a Ref, not the raw pointer, and looks the shop
    // up again. If either is gone by then, yes does nothing.
    Engine::Ref<Game::Items::GameItem> slot = weaponSlot;
    dialog->DisplayOffer(std::string("Buy slot?"), message,
                         [slot, action = std::move(additionalAction)] {
                             ShopManager* owner = ShopManager::Instance();
                             if (!owner || !slot.Get()) return;
                             owner->Buy(slot.Get());
                             // Refreshed after the purchase, so the dialog is rebuilt from the new
                             // ownership, and additionalAction runs last.
                             owner->UpdateDialogPanel(nullptr);
                             if (action) action();
                         },
                         nullptr, disabled, disabled);
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<Game::Weapons::DialogWeaponSlotHelper*>(slot);
    auto* weapon = dynamic_cast<Game::Items::GameItemWeapon*>(currItem.Get());
    // A foreign slot leaves the dialog open. With a weapon slot it closes even when the current
    // item is not a weapon and nothing was equipped.
    if (!button) return;
    if (weapon) {
        if (Game::Items::StuffManager* stuff = Game::Items::StuffManager::Instance()) stuff->EquipWeapon(weapon, button->SlotIndex, false);
    }
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<Game::Weapons::DialogWeaponSlotHelper*>(slot);
    Game::Weapons::WeaponSlot* related = button ? button->RelatedSlot() : nullptr;
    // A slot with no unlock item passes null, which BuyWeaponSlot ignores.
    if (related) BuyWeaponSlot(related->BuyToUnlock.Get(), nullptr);
}

bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem* item) {
    auto* button = dynamic_cast<Game::Weapons::DialogWeaponSlotHelper*>(slot);
    auto* weapon = dynamic_cast<Game::Items::GameItemWeapon*>(item);
    Game::Weapons::WeaponSlot* related = button ? button->RelatedSlot() : nullptr;
    // This return leaves BuyFirst as it was, so the flag is current only after a check with a
    // valid slot and weapon.
    if (!related || !weapon) return false;
    ShopManager* shop = ShopManager::Instance();
    Game::Items::GameItem* unlock = related->BuyToUnlock.Get();
    // Without a shop, a slot that has an unlock item counts as not bought. The flag does not
    // affect the result: a locked slot of the right type is still reported as available.
    button->BuyFirst = unlock && !(shop && shop->BoughtAlredy(unlock));
    using Game::Weapons::WeaponSlotTypes;
    return related->WeaponSlotType == Game::Weapons::WeaponController::GetTargetSlot(weapon->Weapon.Get()) ||
           related->WeaponSlotType == WeaponSlotTypes::Universal;
}

std::shared_ptr<Engine::Sprite> WeaponDialogPanel::GetImage(DialogSlotHelper* slot) {
    auto* button = dynamic_cast<Game::Weapons::DialogWeaponSlotHelper*>(slot);
    Game::Weapons::WeaponSlot* related = button ? button->RelatedSlot() : nullptr;
    if (!related) return nullptr;
    // Relies on CheckAvailable having run for this slot first. A locked slot shows the lock even
    // if a weapon is set in it.
    if (button->BuyFirst) {
        ShopManager* shop = ShopManager::Instance();
        return shop ? shop->ShopIcons.LockedSlotSprite : nullptr;
    }
    Game::Weapons::Weapon* held = related->WeaponPrefab.Get();
    // An empty slot has no image, so the caller must accept null.
    return held ? held->image : nullptr;
}

}  // namespace Game::Shop
