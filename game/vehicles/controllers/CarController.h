#pragma once
// Drives a car while the hero is at the wheel: it reads his throttle and steering and hands them to the car's
// drive law (DrivableVehicle::ApplyDrive), whose force numbers are this controller's: a pull force along the
// car's forward axis, a share of motor torque and all of the braking on the wheels, a yaw torque, and the
// vehicle's anti-roll help. His wheel turns the steered wheels the same at any speed. A six-gear box is
// simulated only for a dip of the pull after each upshift and for the engine sound (a clip per gear, the
// pitch within the gear). Each car brings only its top speed and acceleration, wheels, sounds, tail lights
// and door animation.
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/WheelCollider.h"

#include <memory>
#include <vector>

namespace Game::Vehicle {

class CarSpecific;
class VehicleSound;
class VehicleStatus;

class CarController : public VehicleController {
    ENGINE_COMPONENT(CarController)
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float SteerMaxAngle = 30.0f;
    static constexpr float EngineTorque = 30000.0f;
    static constexpr float PullForce = 800000.0f;
    static constexpr float RotateForce = 1000.0f;
    static constexpr float StabilizationForce = 3000000.0f;
    static constexpr int GearsCount = 6;
    static constexpr float BrakeTorque = 100.0f;
    static constexpr float normalizedImpactAngle = 0.7f;
    static constexpr float minScratchVelocity = 3.0f;
    static constexpr float lastGearOverallPercentage = 0.3f;
    static constexpr float StartPitch = 0.7f;
    static constexpr float ScratchLifeTime = 1.0f;

    bool overrided = false;
    Engine::Ref<Engine::GameObject> ScratchParticles;
    float speed = 0.0f;
    std::shared_ptr<Engine::PhysicMaterial> standartFrictionMaterial;
    Engine::Ref<CarSpecific> carSpecific;
    Engine::Ref<VehicleStatus> vehicleStatus;
    std::vector<Engine::Ref<Engine::WheelCollider>> wheels;
    int wheelsLength = 0;
    std::vector<Engine::Ref<Engine::WheelCollider>> steerWheels;
    int steerWheelsLength = 0;
    Callback deInitAction;
    Engine::Ref<VehicleSound> vehicleSound;
    int currGear = 0;
    float speedToNextGear = 0.0f;
    float gearEffect = 0.0f;
    float shiftGearTimer = 0.0f;
    float shiftGearTimeOut = 0.9f;
    float averageSpeed = 0.0f;
    bool reducePitch = false;
    bool isBraking = false;
    bool inited = false;

    using VehicleController::DeInit;

    Game::Vehicle::VehicleType GetVehicleType() override { return Game::Vehicle::VehicleType::Car; }
    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    void Animate(Game::Vehicle::DrivableVehicle* vehicle) override;
    void FixedUpdate() override;
    void DeInit(const Callback& callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    // Scratch sparks where the car scrapes along a surface.
    void Particles(const Engine::Collision& collision) override;
    // At least one wheel touches the ground.
    bool EnabledToExit() override;
    void Drowning() override;

    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    // The vehicle's top speed times the hero's driving-speed upgrade; halved for reversing. The gear spans
    // are shares of it.
    float CalcMaxSpeed(bool half);
    float CalcSpeedKmh();
    // Every wheel touches the ground (true for none).
    bool OnGround() const;
    void ProceedEngineSound(int gear);
    // The base de-initialisation, after the door animation.
    void DeferredDeInit();

    static void DeclareMessages(Engine::MessageTable& m);

protected:
    // The time one gear and pitch update covers: the physics step for cars.
    virtual float StepLength() const;

private:
    float CurrentPitch() const;
    void SetPitch(float pitch);
};

}  // namespace Game::Vehicle
