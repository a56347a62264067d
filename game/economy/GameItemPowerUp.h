#pragma once
// Timed power-ups. The running time, cooldown and status panel come with the power-up timers; this is the face
// the equipment manager starts and stops.
#include "game/economy/GameItem.h"

namespace Game::Items {

class GameItemPowerUp : public GameItem {
    ENGINE_COMPONENT(GameItemPowerUp)
public:
    bool isActive = false;

    virtual void Activate() { isActive = true; }
    virtual void Deactivate() { isActive = false; }
};

}  // namespace Game::Items
