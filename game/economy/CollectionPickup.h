#pragma once
// A collectible pickup: its type makes a respawner a collection respawner.
#include "game/economy/PickUp.h"

namespace Game::PickUps {

class CollectionPickup : public PickUp {
    ENGINE_COMPONENT(CollectionPickup)
};

}  // namespace Game::PickUps
