#pragma once
// A training outside the manager's lists (on a panel of its own): it registers itself when it starts and, half
// a second later in real time, queues itself when its element is already showing.
#include "game/missions/TrainingBase.h"

#include "engine/core/Routine.h"

namespace Game::Missions {

class TrainingOffSceneObject : public TrainingBase {
    ENGINE_COMPONENT(TrainingOffSceneObject)
public:
    static constexpr float CheckDelay = 0.5f;

    void Start() override;

private:
    Engine::Routine StartRoutineBody();
};

}  // namespace Game::Missions
