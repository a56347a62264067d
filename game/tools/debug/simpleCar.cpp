/*
 * Scales three inputs by their maxima each frame and sends the results to the wheels: a steering
 * input of 0.5 with a maximum of 30 gives 15 degrees.
 */
#include "game/tools/debug/simpleCar.h"

namespace Game::Tools {

void simpleCar::Update() {
    steerAngle = steerInput * maxSteerAngle;
    motorTorque = motorInput * maxMotorTorque;
    brakeTorque = brakeInput * maxBrakeTorque;
    for (auto& wheel : steerWheels)
        if (wheel) wheel->SetSteerAngle(steerAngle);
    for (auto& wheel : powerWheels)
        if (wheel) wheel->SetMotorTorque(motorTorque);
    for (auto& wheel : brakeWheels)
        if (wheel) wheel->SetBrakeTorque(brakeTorque);
}

}  // namespace Game::Tools
