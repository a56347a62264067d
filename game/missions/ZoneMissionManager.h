#pragma once
// The zone missions. Only the failure of the running mission exists so far; the missions come with the
// missions subsystem.
#include "engine/core/Behaviour.h"

class ZoneMissionManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ZoneMissionManager)
public:
    // A zone mission is running.
    bool missionRunning = false;

    // Fails the running zone mission; nothing when none runs.
    void missionFailed() { missionRunning = false; }
};
