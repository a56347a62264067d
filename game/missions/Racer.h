#pragma once
// Face of the missions for the floors below: a street race's racer, spawned by the traffic and driven by the autopilot.
// A street race's entry for one vehicle: who drives it and how far he got.
#include "engine/core/Ref.h"

#include <string>

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Missions {
class Racer {
public:
    Engine::Ref<Game::Vehicle::DrivableVehicle> drivableVehicle;
    std::string driverName;
    int lap = 0;
    int waypointIndex = 0;
    // Metres to the waypoint being driven to.
    float distanceToPoint = 0.0f;
};

}  // namespace Game::Missions
