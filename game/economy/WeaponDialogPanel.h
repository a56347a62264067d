#pragma once
// Face of the items and shop for the floors below: the offer to buy a locked weapon slot.
// The weapon dialogs of the shop: the offer to buy a weapon slot, kept until it is answered.
#include "game/economy/GameItem.h"

#include "engine/core/Ref.h"

#include <functional>

namespace Game::Shop {

class WeaponDialogPanel {
public:
    // Offers the slot's unlock item ("Buy slot?"); on yes it is bought and additionalAction runs.
    static void BuyWeaponSlot(Game::Items::GameItem* weaponSlot, std::function<void()> additionalAction);
    // The offer waiting for an answer; null when none.
    static Game::Items::GameItem* PendingSlot();
    // The player's answer to the waiting offer: yes buys the slot (owned amount 1) and runs its action.
    static void Answer(bool yes);
};

}  // namespace Game::Shop
