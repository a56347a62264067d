#include "game/economy/PlayerEquipmentItemDisplay.h"

#include "engine/core/Runtime.h"

namespace Game::Items {

PlayerEquipmentItemDisplay::AmountChanged& PlayerEquipmentItemDisplay::OnAmountChanged() {
    static AmountChanged* event = [] {
        auto* created = new AmountChanged();
        // Listeners belong to the running game.
        Engine::Runtime::resetting().Add([created] { created->Clear(); });
        return created;
    }();
    return *event;
}

}  // namespace Game::Items
