#pragma once
// The tank kind. Only its kind answers exist so far (blasts push a tank less than a car); its gun, tracks and
// crushing contacts come with the tank's work.
#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class DrivableTank : public DrivableVehicle {
    ENGINE_COMPONENT(DrivableTank)
public:
    VehicleType GetVehicleType() override { return VehicleType::Tank; }
    bool HasEnterAnimation() override { return false; }
    bool HasExitAnimation() override { return false; }
    // A tank is not helped against roll-over.
    void ApplyStabilization(float force) override { (void)force; }
};

}  // namespace Game::Vehicle
