#pragma once
// The hero's motorcycle controller. It keeps the car controller's set-up, gearbox, engine sound, brake lights,
// stop and take-apart, and replaces the car's law with a two-wheel one, run once per frame: a front wheel that
// steers less as speed rises, a driven rear wheel, its own brake model, a forward push, a visual lean into
// curves; in the physics step only the pitch torque for wheelies and stoppies. Hard contacts throw the hero off.
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/controllers/TwoWheelerBody.h"

#include "engine/core/Routine.h"

namespace Game::Vehicle {

class MotorcycleSpecific;
class SimpleWheelController;

class MotorcycleController : public CarController {
    ENGINE_COMPONENT(MotorcycleController)
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxeName = "Lean";
    static constexpr float BikeMass = 500.0f;
    static constexpr float BikeMaxAngularVelocity = 2.0f;
    static constexpr float DropSpeed = 15.0f;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float LeanRate = 4.0f;
    static constexpr float SteerSpeedRate = 0.25f;
    static constexpr float PushForce = 1000.0f;
    static constexpr float PitchTorqueGrounded = 2000.0f;
    static constexpr float PitchTorqueAirborne = 5000.0f;
    static constexpr float LeanInputThreshold = 0.5f;
    static constexpr float ReverseSpeedLimit = 10.0f;  // km/h

    Engine::Ref<Engine::WheelCollider> FrontWheelCollider;
    Engine::Ref<Engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500.0f;
    float SteerAngle = 40.0f;
    float maxSpeed = 180.0f;
    float Brake = 2500.0f;
    float MotorInput = 0.0f;
    float steerInput = 0.0f;
    bool reversing = false;
    Engine::Ref<Game::Vehicle::DrivableVehicle> mainDrivableVehicle;
    float leanInput = 0.0f;
    Engine::Ref<Engine::GameObject> helm;
    Engine::Vector3 helmStartRotation;
    Engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    float helmAngleMultiplier = 1.0f;
    float leanAngle = 0.0f;
    Engine::Ref<SimpleWheelController> FrontWheelController;
    Engine::Ref<SimpleWheelController> RearWheelController;

    using VehicleController::DeInit;

    Game::Vehicle::VehicleType GetVehicleType() override { return Game::Vehicle::VehicleType::Motorbike; }
    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    // The pitch torque only: the base step (health, drowning) does not run for motorcycles.
    void FixedUpdate() override;
    void DeInit(const Callback& callbackAfterDeInit) override;
    void DropFrom() override;
    // A contact of this relative speed: the rider is thrown off at 15 or more, or whenever both wheels fly.
    void DropFromSpeed(float relativeSpeed);
    // Binds the handlebar hand IK to the hero's arms (nothing on get-out).
    void SwithDriverModel(bool isGetin);
    Engine::Routine SwithDriverModelDelay(bool isGetin, float seconds);

    // Either wheel touches the ground.
    bool AnyWheelGrounded() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

protected:
    float StepLength() const override;

private:
    Engine::Routine ThrowOff();
    void ReadInputs(float dt);
    void DriveWheels();
    void Braking();

    TwoWheelerBody ridden_;
};

}  // namespace Game::Vehicle
