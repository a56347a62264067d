#pragma once
// On a vehicle's root: the wheel colliders that steer (the two front ones on templates of the vehicle kit).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

#include <vector>

namespace Game::Vehicle {

class SteeringWheels : public Engine::Behaviour {
    ENGINE_COMPONENT(SteeringWheels)
public:
    std::vector<Engine::Ref<Engine::WheelCollider>> Wheels;
};

}  // namespace Game::Vehicle
