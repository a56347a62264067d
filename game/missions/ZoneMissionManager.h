#pragma once
// Face of the missions for the floors below: the zone missions, which the hero's death fails.
// The zone missions: the failure of the running mission.
#include "engine/core/Behaviour.h"

namespace Game::Missions {

class ZoneMissionManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ZoneMissionManager)
public:
    // A zone mission is running.
    bool missionRunning = false;

    // Fails the running zone mission; nothing when none runs.
    void missionFailed() { missionRunning = false; }
};

}  // namespace Game::Missions
