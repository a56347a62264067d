#pragma once
// The weapon dialogs of the shop. Only the offer to buy a weapon slot exists so far (kept until it is
// answered); the yes/no panel and the purchase come with the items subsystem.
#include "game/economy/GameItem.h"

#include "engine/core/Ref.h"

#include <functional>

class WeaponDialogPanel {
public:
    // Offers the slot's unlock item ("Buy slot?"); on yes it is bought and additionalAction runs.
    static void BuyWeaponSlot(Game::Items::GameItem* weaponSlot, std::function<void()> additionalAction);
    // The offer waiting for an answer; null when none.
    static Game::Items::GameItem* PendingSlot();
    // The player's answer to the waiting offer: yes buys the slot (owned amount 1) and runs its action.
    static void Answer(bool yes);
};
