#pragma once
// The HUD button with the owned count of a consumable (health kit, body armour). Only the shared count-changed
// callback exists so far; completed with the items subsystem.
#include "game/economy/GameItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class PlayerEquipmentItemDisplay : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerEquipmentItemDisplay)
public:
    using AmountChanged = Engine::Event<Game::Items::GameItem*, int>;

    // Raised whenever the owned count of a consumable changes, with the item and its new count.
    static AmountChanged& OnAmountChanged();
    static void CallEvent(Game::Items::GameItem* gameItem, int amount) { OnAmountChanged().Invoke(gameItem, amount); }
};
