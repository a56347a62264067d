#pragma once
// The body-armour pickup: one more armour item in stock, used at once.
#include "game/economy/PickUp.h"

class BodyArmorPickUp : public Game::PickUps::PickUp {
    ENGINE_COMPONENT(BodyArmorPickUp)
public:
    void TakePickUp() override;
};
