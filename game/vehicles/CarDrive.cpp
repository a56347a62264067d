#include "game/vehicles/CarDrive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game::Vehicle {

void CarDrive::Attach(Engine::RigidBody* body, std::vector<Engine::Ref<Engine::WheelCollider>> steered,
                      std::vector<Engine::Ref<Engine::WheelCollider>> driven) {
    body_ = body;
    wheels_.clear();
    if (body)
        for (Engine::WheelCollider* wheel : body->GetComponentsInChildren<Engine::WheelCollider>(true)) wheels_.emplace_back(wheel);
    steered_ = std::move(steered);
    driven_ = driven.empty() ? wheels_ : std::move(driven);
}

float CarDrive::Speed() const {
    const Engine::RigidBody* body = body_.Get();
    return body ? Engine::Vector3::Dot(body->velocity(), body->transform()->forward()) * 3.6f : 0.0f;
}

bool CarDrive::OnGround() const {
    for (const auto& ref : wheels_) {
        const Engine::WheelCollider* wheel = ref.Get();
        // Wheels put away (a parked car stands on its box) do not count.
        if (wheel && wheel->gameObject()->activeInHierarchy() && wheel->enabled() && !wheel->isGrounded()) return false;
    }
    return true;
}

void CarDrive::Apply(const Input& input, float maxSpeed, const Forces& forces, float step) const {
    Engine::RigidBody* body = body_.Get();
    if (!body) return;
    const float speed = input.speed;
    const float top = maxSpeed * input.topSpeed * (speed < 0.0f ? ReverseSpeedShare : 1.0f);
    // Against the motion the engine always works: that is how a driver without a brake slows down.
    const bool opposing = (input.throttle < 0.0f && speed > 0.0f) || (input.throttle > 0.0f && speed < 0.0f);
    if (std::abs(speed) < top || opposing) {
        if (!forces.PushOnTheGroundOnly || OnGround()) {
            float push = input.throttle * forces.PullForce * step * input.pull * input.carAcceleration * input.acceleration;
            // No step's push takes the car past its top speed: near it the engine gives only what is left.
            if (!opposing && step > 0.0f) {
                const float left = (top - std::abs(speed)) / 3.6f * body->mass() / step;
                push = std::clamp(push, -left, left);
            }
            body->AddRelativeForce(Engine::Vector3::forward * push);
        }
        const float motor = driven_.empty() ? 0.0f
                                            : input.torque * step * input.throttle * forces.EngineTorque /
                                                  static_cast<float>(driven_.size());
        const bool braking = input.brake > 0.0f;
        for (const auto& ref : wheels_) {
            if (Engine::WheelCollider* wheel = ref.Get()) {
                wheel->SetMotorTorque(0.0f);
                wheel->SetBrakeTorque(braking ? input.brake * forces.BrakeTorque : 0.0f);
            }
        }
        if (!braking)
            for (const auto& ref : driven_)
                if (Engine::WheelCollider* wheel = ref.Get()) wheel->SetMotorTorque(motor);
    } else {
        // At the top speed the engine gives nothing; the brakes stay as they were.
        for (const auto& ref : driven_)
            if (Engine::WheelCollider* wheel = ref.Get()) wheel->SetMotorTorque(0.0f);
    }
    // Backing up, the same steering turns the car the other way; this also works in the air.
    const float yaw = input.steer * forces.RotateForce * step * (speed >= 0.0f ? 1.0f : -1.0f);
    body->AddRelativeTorque({0.0f, yaw, 0.0f});
    for (const auto& ref : steered_)
        if (Engine::WheelCollider* wheel = ref.Get()) wheel->SetSteerAngle(input.steerAngle);
}

}  // namespace Game::Vehicle
