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
    Racer() = default;
    Racer(Game::Vehicle::DrivableVehicle* vehicle, std::string name);
    virtual ~Racer() = default;
    Racer(const Racer&) = default;
    Racer& operator=(const Racer&) = default;

    Engine::Ref<Game::Vehicle::DrivableVehicle> drivableVehicle;
    std::string driverName;
    // Completed laps.
    int lap = 0;
    // The checkpoint being driven to.
    int waypointIndex = 0;
    // Metres to the waypoint being driven to.
    float distanceToPoint = 0.0f;

    void SetLap(int value) { lap = value; }
    int GetLap() const { return lap; }
    void SetWaypointIndex(int value) { waypointIndex = value; }
    void SetDistanceToPoint(float value) { distanceToPoint = value; }
    Game::Vehicle::DrivableVehicle* GetDrivableVehicle() const;
    const std::string& GetRacerName() const { return driverName; }
    // Leader first: more laps, then the later checkpoint, then the shorter way to it. Negative when this one
    // is ahead of other.
    virtual int CompareTo(const Racer& other) const {
        if (lap != other.lap) return lap > other.lap ? -1 : 1;
        if (waypointIndex != other.waypointIndex) return waypointIndex > other.waypointIndex ? -1 : 1;
        if (distanceToPoint != other.distanceToPoint) return distanceToPoint < other.distanceToPoint ? -1 : 1;
        return 0;
    }
};

}  // namespace Game::Missions
