#pragma once
// A test car: drives its wheel colliders from three input values set in the inspector; nothing clamps them, so
// values beyond -1..1 scale the maxima beyond them. A wheel may sit in several lists and gets each value.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

#include <vector>

namespace Game::Tools {

class simpleCar : public Engine::Behaviour {
    ENGINE_COMPONENT(simpleCar)
public:
    std::vector<Engine::Ref<Engine::WheelCollider>> steerWheels;
    std::vector<Engine::Ref<Engine::WheelCollider>> powerWheels;
    std::vector<Engine::Ref<Engine::WheelCollider>> brakeWheels;
    float maxSteerAngle = 30.0f;  // degrees
    float maxMotorTorque = 500.0f;
    float maxBrakeTorque = 50.0f;

    float steerInput = 0.0f;
    float motorInput = 0.0f;
    float brakeInput = 0.0f;

    // The last values applied.
    float steerAngle = 0.0f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;

    void Update() override;
};

}  // namespace Game::Tools
