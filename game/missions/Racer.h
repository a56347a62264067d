#pragma once
// A street race's entry for one vehicle: who drives it and how far he got. Only what the race table and the
// autopilot use exists so far; the races themselves come with the missions subsystem.
#include "engine/core/Ref.h"

#include <string>

namespace Game::Vehicle {
class DrivableVehicle;
}

class Racer {
public:
    Engine::Ref<Game::Vehicle::DrivableVehicle> drivableVehicle;
    std::string driverName;
    int lap = 0;
    int waypointIndex = 0;
    // Metres to the waypoint being driven to.
    float distanceToPoint = 0.0f;
};
