/*
 * Turns player input or a chase target into wheel torques once per physics step. FixedUpdate picks
 * the source of throttle_ and steering_, then either holds the brakes or lets Drive pass them to
 * CarDrive. Nothing drives until StartEngine has been called, and disabling the car kills the
 * engine and clears who controls it, so a pooled car starts its next use without a driver.
 */
#include "game/vehicles/PackageCarController.h"

#include "game/camera/Controls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

using Game::Character::Controls;

namespace Game::Vehicle {

void PackageCarController::Awake() {
    // A car built without wheel lists: the two foremost wheels steer, the others drive.
    if (FrontWheels.empty() && RearWheels.empty()) {
        for (Engine::WheelCollider* wheel : GetComponentsInChildren<Engine::WheelCollider>(true)) {
            // The sign of the local z decides: a wheel at 1.3 goes to the front list, one at -1.3
            // or exactly 0 to the rear.
            const float z = transform()->InverseTransformPoint(wheel->transform()->position()).z;
            (z > 0.0f ? FrontWheels : RearWheels).emplace_back(wheel);
        }
    }
}

void PackageCarController::OnDisable() {
    KillEngine();
    canControl = false;
    ChaseTarget = nullptr;
}

Engine::RigidBody* PackageCarController::Body() const { return GetComponent<Engine::RigidBody>(); }

// Only motion along the nose counts: 10 m/s forward gives 36, the same backwards -36, and a pure
// sideways slide 0.
float PackageCarController::Speed() const {
    const Engine::RigidBody* body = Body();
    return body ? Engine::Vector3::Dot(body->velocity(), transform()->forward()) * 3.6f : 0.0f;
}

void PackageCarController::StartEngine() {
    engineRunning_ = true;
    if (Engine::AudioSource* engine = EngineAudioSource.Get(); engine && engine->clip() && !engine->isPlaying()) {
        engine->SetPitch(MinEnginePitch);
        engine->Play();
    }
}

void PackageCarController::KillEngine() {
    engineRunning_ = false;
    throttle_ = steering_ = 0.0f;
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) engine->Stop();
}

void PackageCarController::ReadInput() {
    throttle_ = std::clamp(Controls::GetAxis(Controls::Vertical), -1.0f, 1.0f);
    steering_ = std::clamp(Controls::GetAxis(Controls::Horizontal), -1.0f, 1.0f);
}

void PackageCarController::ChaseInput(const Engine::Transform& target) {
    const Engine::Vector3 local = transform()->InverseTransformPoint(target.position());
    const float distance = Engine::Vector3(local.x, 0.0f, local.z).magnitude();
    // Steer at the target's bearing, full lock from 45 degrees off the nose.
    const float bearing = std::atan2(local.x, local.z) * Engine::Mathf::Rad2Deg;
    // A target 22.5 degrees to the right gives 0.5, and anything from 45 degrees on gives 1.
    steering_ = std::clamp(bearing / 45.0f, -1.0f, 1.0f);
    if (distance <= ChaseStopDistance) {
        // Above 3 km/h Drive treats this reverse throttle as braking. It is released at 1 km/h, so
        // the car does not go on to back away from the target.
        throttle_ = Speed() > 1.0f ? -1.0f : 0.0f;
    } else if (local.z < 0.0f && distance < 15.0f) {
        throttle_ = -0.6f;  // close behind: back up and turn
        // In reverse the same lock swings the nose the other way, hence the flipped sign. A target
        // at x 3, z -8 is about 8.5 away and gives throttle -0.6 and steering -1 instead of 1.
        steering_ = -steering_;
    } else {
        throttle_ = std::abs(bearing) > 60.0f ? 0.5f : 1.0f;
    }
}

// The motor torque is zeroed as well, since a wheel collider keeps the last torque it was given
// and would pull against the brake.
void PackageCarController::HoldBrakes(float brake) {
    for (auto* list : {&FrontWheels, &RearWheels}) {
        for (const auto& ref : *list) {
            if (Engine::WheelCollider* wheel = ref.Get()) {
                wheel->SetMotorTorque(0.0f);
                wheel->SetBrakeTorque(brake);
            }
        }
    }
}

void PackageCarController::Drive(float speed) {
    // Attached on first use, and again only if the body has changed.
    if (drive_.body() != Body()) drive_.Attach(Body(), FrontWheels, RearWheels);
    CarDrive::Input input;
    input.throttle = throttle_;
    input.steer = steering_;
    input.speed = speed;
    // The floor of 1 prevents a division by zero. At 60 of 120 km/h the share is 0.5, so full lock
    // steers 22 degrees, halfway between 32 and 12.
    const float share = std::clamp(std::abs(speed) / std::max(1.0f, MaxSpeed), 0.0f, 1.0f);
    input.steerAngle = steering_ * Engine::Mathf::Lerp(MaxSteerAngle, HighSpeedSteerAngle, share);
    // Throttle against the motion brakes; below walking pace it drives the other way. Off the throttle the
    // brakes hold it back a little.
    const bool braking = (throttle_ < 0.0f && speed > 3.0f) || (throttle_ > 0.0f && speed < -3.0f);
    if (braking) {
        input.brake = std::abs(throttle_);
    } else if (std::abs(throttle_) < 0.05f && BrakeTorque > 0.0f) {
        // The brake input is a fraction of BrakeTorque: 0.25 * 200 / 3000 is about 0.017, or 50
        // N·m. The test for a positive BrakeTorque guards this division.
        input.brake = 0.25f * HoldBrakeTorque / BrakeTorque;
    }
    drive_.Apply(input, MaxSpeed, {.EngineTorque = EngineTorque, .BrakeTorque = BrakeTorque},
                 Engine::Time::fixedDeltaTime());
}

void PackageCarController::FixedUpdate() {
    const float speed = Speed();
    if (!engineRunning_) {
        HoldBrakes(HoldBrakeTorque);
        return;
    }
    if (Engine::Transform* target = ChaseTarget.Get()) {
        ChaseInput(*target);
    } else if (canControl) {
        ReadInput();
    } else {
        throttle_ = steering_ = 0.0f;
    }
    // A car without a driver that still rolls at 1 km/h or more goes through Drive, where zero
    // throttle slows it gently; the holding brake takes over below that.
    if (!canControl && !ChaseTarget.Get() && std::abs(speed) < 1.0f) {
        HoldBrakes(HoldBrakeTorque);
    } else {
        Drive(speed);
    }
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) {
        const float revs = std::clamp(std::abs(speed) / std::max(1.0f, MaxSpeed), 0.0f, 1.0f);
        // With the default pitches, half the top speed gives 1.25.
        engine->SetPitch(Engine::Mathf::Lerp(MinEnginePitch, MaxEnginePitch, revs));
    }
}

}  // namespace Game::Vehicle
