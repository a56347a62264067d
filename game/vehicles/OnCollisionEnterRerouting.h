#pragma once
// On a child body of a vehicle: its contacts reach the vehicle's contact handler.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Vehicle {

class DrivableVehicle;

class OnCollisionEnterRerouting : public Engine::Behaviour {
    ENGINE_COMPONENT(OnCollisionEnterRerouting)
public:
    Engine::Ref<DrivableVehicle> Reciever;

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Game::Vehicle
