#pragma once
// Face of the items and shop for the floors below: the equipment display's amount-changed event.
// The HUD button with the owned count of a consumable (health kit, body armour): the shared count-changed
// callback.
#include "game/economy/GameItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::Items {

class PlayerEquipmentItemDisplay : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerEquipmentItemDisplay)
public:
    using AmountChanged = Engine::Event<Game::Items::GameItem*, int>;

    // Raised whenever the owned count of a consumable changes, with the item and its new count.
    static AmountChanged& OnAmountChanged();
    static void CallEvent(Game::Items::GameItem* gameItem, int amount) { OnAmountChanged().Invoke(gameItem, amount); }
};

}  // namespace Game::Items
