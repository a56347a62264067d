#pragma once
// Marks a vehicle's source box: the box that sizes the vehicle's navigation obstacle and that the garage
// sensor counts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace Game::Vehicle {

class DrivableVehicle;

class VehicleSource : public Engine::Behaviour {
    ENGINE_COMPONENT(VehicleSource)
public:
    // The box collider on the same object, found once.
    Engine::BoxCollider* SourceCollider();
    // The vehicle; found among the parents when unset (the vehicle sets it when it is created).
    DrivableVehicle* RootVehicle();
    void SetRootVehicle(DrivableVehicle* vehicle);

private:
    Engine::Ref<Engine::BoxCollider> sourceCollider;
    Engine::Ref<DrivableVehicle> owner;
};

}  // namespace Game::Vehicle
