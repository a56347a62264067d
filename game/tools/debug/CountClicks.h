#pragma once
// Counts primary-button clicks over `countSeconds` from the first one, then freezes the count for the inspector.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class CountClicks : public Engine::Behaviour {
    ENGINE_COMPONENT(CountClicks)
public:
    float countSeconds = 5.0f;
    float timeRemaining = 5.0f;
    float time = 0.0f;
    int counter = 0;
    bool timerStart = false;
    bool flgCount = false;

    void Awake() override;
    void Update() override;
};

}  // namespace Game::Tools
