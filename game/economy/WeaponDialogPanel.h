#pragma once
// Face of the items and shop for the floors below: the offer to buy a locked weapon slot.
// The weapon dialog of the shop: a weapon goes into a slot of its type (or a universal one) of the default
// hero's weapon set; a slot that must be bought first offers its purchase instead.
#include "game/economy/GameItem.h"
#include "game/economy/ShopDialogPanel.h"

#include <functional>

namespace Game::Shop {

class WeaponDialogPanel : public ShopDialogPanel {
    ENGINE_COMPONENT(WeaponDialogPanel)
public:
    // Asks "Buy slot?" on the scene's yes/no dialog, its yes disabled unless the slot's unlock item can be
    // bought and afforded; yes buys it, refreshes the open dialog and runs additionalAction.
    static void BuyWeaponSlot(Game::Items::GameItem* weaponSlot, std::function<void()> additionalAction);

    void ProceedSlot(DialogSlotHelper* slot) override;
    void BuySlot(DialogSlotHelper* slot) override;
    bool CheckAvailable(DialogSlotHelper* slot, Game::Items::GameItem* item) override;
    std::shared_ptr<Engine::Sprite> GetImage(DialogSlotHelper* slot) override;
};

}  // namespace Game::Shop
