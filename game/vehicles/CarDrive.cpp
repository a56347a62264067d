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

float CarDrive::EngineShare(float speed, float top, bool opposing) {
    if (opposing) return 1.0f;
    const float ease = TopSpeedEase * top;
    return ease > 0.0f ? std::clamp((top - std::abs(speed)) / ease, 0.0f, 1.0f) : 0.0f;
}

void CarDrive::Apply(const Input& input, const Car& car, float step) const {
    Engine::RigidBody* body = body_.Get();
    if (!body) return;
    const float speed = Speed();
    const float top = car.MaxSpeed * input.topSpeed * (speed < 0.0f ? ReverseSpeedShare : 1.0f);
    const bool opposing = (input.throttle < 0.0f && speed > 0.0f) || (input.throttle > 0.0f && speed < 0.0f);
    const float share = EngineShare(speed, top, opposing);
    if (share > 0.0f && OnGround()) {
        const float push = input.throttle * car.PullForce * step * input.pull * car.Acceleration * input.acceleration;
        body->AddForce(body->transform()->forward() * (push * share));
    }
    const float motor = driven_.empty() ? 0.0f
                                        : share * step * input.throttle * car.EngineTorque * input.torque /
                                              static_cast<float>(driven_.size());
    const bool braking = input.brake > 0.0f;
    for (const auto& ref : wheels_) {
        if (Engine::WheelCollider* wheel = ref.Get()) {
            wheel->SetMotorTorque(0.0f);
            wheel->SetBrakeTorque(braking ? input.brake * car.BrakeTorque : 0.0f);
        }
    }
    if (!braking)
        for (const auto& ref : driven_)
            if (Engine::WheelCollider* wheel = ref.Get()) wheel->SetMotorTorque(motor);
    // Backing up, the same steering turns the car the other way; this also works in the air.
    const float yaw = input.steer * car.RotateForce * step * (speed >= 0.0f ? 1.0f : -1.0f);
    body->AddRelativeTorque({0.0f, yaw, 0.0f});
    for (const auto& ref : steered_)
        if (Engine::WheelCollider* wheel = ref.Get()) wheel->SetSteerAngle(input.steerAngle);
}

}  // namespace Game::Vehicle
