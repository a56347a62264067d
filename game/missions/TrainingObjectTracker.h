#pragma once
// Put by the training manager on each watched element: reports the element's showing and its removal.
#include "engine/core/Behaviour.h"

namespace Game::Missions {

class TrainingObjectTracker : public Engine::Behaviour {
    ENGINE_COMPONENT(TrainingObjectTracker)
public:
    // Reports the element as shown, as its enabling does.
    void TrackedObjectActivate();

    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Game::Missions
