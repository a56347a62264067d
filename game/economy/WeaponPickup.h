#pragma once
// A weapon lying in the city: gives the weapon, or one stack of its ammunition when it is owned already.
#include "game/economy/PickUp.h"

namespace Game::Items {
class GameItemWeapon;
}

namespace Game::PickUps {

class WeaponPickup : public PickUp {
    ENGINE_COMPONENT(WeaponPickup)
public:
    int GameItemWeaponId = 0;
    Engine::Ref<Game::Items::GameItemWeapon> WeaponItem;

    // A pickup naming no weapon item stays where it is, with a warning.
    void TakePickUp() override;
};

}  // namespace Game::PickUps
