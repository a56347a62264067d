#pragma once
// A vehicle's hit entity. Only the driver look-up exists so far; health, smoke, burning and destruction come
// with the vehicle subsystem.
#include "game/hero/HitEntity.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class VehicleStatus : public HitEntity {
    ENGINE_COMPONENT(VehicleStatus)
public:
    // The status of the driver of the vehicle this belongs to, or null.
    HitEntity* GetVehicleDriver() const {
        DrivableVehicle* vehicle = GetComponentInParent<DrivableVehicle>(true);
        return vehicle ? vehicle->CurrentDriver.Get() : nullptr;
    }
};

}  // namespace Game::Vehicle
