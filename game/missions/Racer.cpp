/*
 * Defines the Racer members that handle the vehicle where DrivableVehicle is a complete type, as
 * the header only declares it.
 */
#include "game/missions/Racer.h"

#include "game/vehicles/DrivableVehicle.h"

namespace Game::Missions {

Racer::Racer(Game::Vehicle::DrivableVehicle* vehicle, std::string name) : drivableVehicle(vehicle), driverName(std::move(name)) {}

Game::Vehicle::DrivableVehicle* Racer::GetDrivableVehicle() const { return drivableVehicle.Get(); }

}  // namespace Game::Missions
