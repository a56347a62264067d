#pragma once
// The hero's bicycle controller: he pedals at the cost of stamina, steers the front wheel directly, hops with
// "Jump" and is thrown off by hard contacts. Its companion BikeAnimatorController on the same pooled object
// drives the bicycle's animator and the seating at get-in; BikeTrigger on the vehicle throws the rider off
// when it meets an obstacle.
#include "game/vehicles/controllers/TwoWheelerBody.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/WheelCollider.h"

namespace Game::Vehicle {

class BikeController : public VehicleController {
    ENGINE_COMPONENT(BikeController)
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxeName = "Lean";
    static constexpr const char* JumpButtonName = "Jump";
    static constexpr float BikeMass = 500.0f;
    static constexpr float BikeMaxAngularVelocity = 2.0f;
    static constexpr float DropSpeed = 14.8f;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float DropFromOffsetRate = 2.0f;
    static constexpr float StaminaPerSecond = 1.0f;
    static constexpr float StaminaPerJump = 3.0f;
    static constexpr float jumpForce = 160000.0f;
    // An exhausted rider cannot pedal: stamina at or below this.
    static constexpr float ExhaustedStamina = 10.0f;
    static constexpr float LeanThreshold = 0.3f;
    static constexpr float LeanTorque = 5000.0f;
    static constexpr float ReverseSpeedLimit = 10.0f;  // km/h
    // Below this forward speed (m/s) backward input reverses instead of braking.
    static constexpr float StandstillSpeed = 0.1f;

    Engine::Ref<Engine::WheelCollider> FrontWheelCollider;
    Engine::Ref<Engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500.0f;
    float SteerAngle = 40.0f;
    float Speed = 0.0f;
    float maxSpeed = 180.0f;
    float Brake = 2500.0f;
    float MotorInput = 0.0f;
    bool brakingNow = false;
    float steerInput = 0.0f;
    bool crashed = false;
    bool reversing = false;
    Engine::Ref<Game::Vehicle::DrivableVehicle> mainDrivableVehicle;
    float leanInput = 0.0f;

    using VehicleController::DeInit;

    Game::Vehicle::VehicleType GetVehicleType() override { return Game::Vehicle::VehicleType::Bicycle; }
    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    void DeInit(const Callback& callbackAfterDeInit) override;
    void DropFrom() override;
    // A contact of this relative speed: the rider is thrown off at 14.8 or more, or whenever both wheels fly.
    void DropFromSpeed(float relativeSpeed);
    // A hop, only with the rear wheel on the ground.
    void Jump();
    bool AnyWheelGrounded() const;

    void Update() override;
    void LateUpdate() override;

protected:
    // Pedalling costs stamina and only a rest gives it back (Update).
    bool RecoversRiderStamina() const override { return false; }

private:
    Engine::Routine ThrowOff();
    void Pedal(float dt);

    TwoWheelerBody ridden_;
};

}  // namespace Game::Vehicle
