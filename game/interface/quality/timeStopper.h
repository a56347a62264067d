#pragma once
// A freeze frame: a short moment after it is enabled the game's time stops; disabling it gives normal speed
// back (1, not whatever speed ran before).
#include "engine/core/Behaviour.h"

namespace Game::UI {

class timeStopper : public Engine::Behaviour {
    ENGINE_COMPONENT(timeStopper)
public:
    float threshold = 0.08f;
    float time = 0.0f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Game::UI
