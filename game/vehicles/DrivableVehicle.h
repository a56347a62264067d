#pragma once
// A vehicle that the hero or an NPC can drive. Only its driver link exists so far; completed with the vehicle
// subsystem.
#include "game/city/DriverStatus.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Vehicle {

class DrivableVehicle : public Engine::Behaviour {
    ENGINE_COMPONENT(DrivableVehicle)
public:
    Engine::Ref<DriverStatus> CurrentDriver;
};

}  // namespace Game::Vehicle
