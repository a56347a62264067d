#pragma once
// Drives the tank the hero sits in by skid steering: the left row takes the throttle plus the steering, the
// right row the throttle minus it, helped by a steering torque on the hull while the third wheel of a row has
// ground. It caps the speed, brakes (and holds the tank at rest), turns the visible drive gears, plays the
// engine loop and shows exhaust and wheel dust. Steps 4 to 6 use the inputs read at the end of the previous step.
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Game::Vehicle {

class TankController : public VehicleController {
    ENGINE_COMPONENT(TankController)
public:
    static constexpr float MaxAngularVelocity = 5.0f;
    static constexpr float MaxWheelRpm = 1000.0f;
    static constexpr float SmoothBrakeTorqueReducer = 5.0f;
    static constexpr float SmoothBrakeSpeed = 25.0f;
    static constexpr float MinSpeedToHardBrake = 50.0f;
    static constexpr float SpeedToReversing = 50.0f;
    static constexpr float AccelerationReducer = 10.0f;
    static constexpr float ToShowSpeedMultipler = 3.0f;
    static constexpr float EngineRpmMultipler = 5.0f;
    static constexpr float SmokeInitMinSpeed = 25.0f;
    static constexpr float NormalExhaustMaxSpeed = 15.0f;
    static constexpr float DeInitBrakeMultipler = 10.0f;
    static constexpr float MoveDownRpm = -10.0f;
    static constexpr float ReverseSpeedLimit = 30.0f;
    static constexpr const char* DisabledLine = "tank disabled =================================";

    Engine::AnimationCurve EngineTorqueCurve = Engine::AnimationCurve::Constant(0.0f, 1000.0f, 1.0f);
    float EngineTorque = 250.0f;
    float BrakeTorque = 250.0f;
    float MinEngineRPM = 1000.0f;
    float MaxEngineRPM = 5000.0f;
    float MaxSpeed = 80.0f;
    float SteerTorque = 3.0f;
    Engine::Ref<Engine::AudioSource> EngineRunningAudioSource;
    std::shared_ptr<Engine::AudioClip> EngineRunningAudioClip;
    Engine::Ref<Engine::GameObject> WheelSlipPrefab;
    Engine::Ref<Engine::GameObject> NormalExhaustGas;
    Engine::Ref<Engine::GameObject> HeavyExhaustGas;

    std::vector<Engine::Ref<Engine::WheelCollider>> WheelCollidersLeft;
    std::vector<Engine::Ref<Engine::WheelCollider>> WheelCollidersRight;
    std::vector<Engine::Ref<Engine::Transform>> UselessGearTransformsLeft;
    std::vector<Engine::Ref<Engine::Transform>> UselessGearTransformsRight;
    std::vector<Engine::Ref<Engine::Transform>> WheelTransformLeft;
    std::vector<Engine::Ref<Engine::Transform>> WheelTransformsRight;
    std::vector<Engine::Ref<Engine::Transform>> TrackBoneTransformsLeft;
    std::vector<Engine::Ref<Engine::Transform>> TrackBoneTransformsRight;
    Engine::Ref<Engine::GameObject> ExhaustGasPoint;

    TankController() { VehicleType = Game::Vehicle::VehicleType::Tank; }

    Game::Vehicle::VehicleType GetVehicleType() override { return Game::Vehicle::VehicleType::Tank; }
    void Init(Game::Vehicle::DrivableVehicle* vehicle) override;
    void FixedUpdate() override;
    using VehicleController::DeInit;
    void DeInit(const Callback& callbackAfterDeInit) override;
    void DisableEngine() override;
    void Drowning() override;

    float ShownSpeed() const { return speed; }
    bool Reversing() const { return reversing; }
    float EngineRpm() const { return engineRPM; }
    float SteerInput() const { return steerInput; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& WheelParticles() const { return wheelParticles; }
    Engine::GameObject* HeavyExhaust() const { return initedHeavyExhaustGas.Get(); }

private:
    void AnimateGears();
    void AnimateGearRow(const std::vector<Engine::Ref<Engine::Transform>>& gears,
                        const std::vector<Engine::Ref<Engine::WheelCollider>>& wheels);
    // The motor torques and the steering torque.
    void EngineTorques();
    void ApplyingMotorTorque(const std::vector<Engine::Ref<Engine::WheelCollider>>& row, float sign);
    void Braking();
    void Inputs();
    void AudioSetup();
    void SmokeInit();
    void SmokeRate();
    void SmokeDeinit();
    void BrakeAll(float torque);
    Engine::WheelCollider* FirstWheel() const;

    std::vector<Engine::Ref<Engine::WheelCollider>> allWheelColliders;
    bool reversing = false;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float lastVelocity = 0.0f;
    float engineRPM = 0.0f;
    float motorInput = 0.0f;
    float steerInput = 0.0f;
    float currentVolume = 1.0f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> wheelParticles;
    std::vector<Engine::Ref<Engine::GameObject>> wheelDust;
    Engine::Ref<Engine::GameObject> initedNormalExhaustGas;
    Engine::Ref<Engine::GameObject> initedHeavyExhaustGas;
};

}  // namespace Game::Vehicle
