#pragma once
// A collectible pickup. Only its type is used by the foundation so far; completed with the items subsystem.
#include "game/economy/PickUp.h"

namespace Game::PickUps {

class CollectionPickup : public PickUp {
    ENGINE_COMPONENT(CollectionPickup)
};

}  // namespace Game::PickUps
