#pragma once
// Base of the pickups. Only what the foundation uses exists so far; completed with the items subsystem.
#include "engine/core/Behaviour.h"

namespace Game::PickUps {

class PickUp : public Engine::Behaviour {
    ENGINE_COMPONENT(PickUp)
public:
    int amount_ = 0;
    virtual void TakePickUp() {}
};

}  // namespace Game::PickUps
