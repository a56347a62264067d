#pragma once
// A sound component whose volume can follow the in-game sound setting: the switch.
#include "engine/core/Behaviour.h"

namespace Game::Managers {

class BaseSoundController : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseSoundController)
public:
    bool IsInGameSound() const { return isInGameSound_; }
    void SetIsInGameSound(bool value) { isInGameSound_ = value; }

private:
    bool isInGameSound_ = false;
};

}  // namespace Game::Managers
