#pragma once
// The car controller of the car-physics package: a pooled car of its own (a body on its object, four wheel
// colliders, the front two steering) with an engine that is started and killed, the player's or an AI
// driver's throttle and steering driven through the one drive law of cars (CarDrive) up to this car's top
// speed, an engine sound whose pitch follows the revs, the follow camera's set for this car, and one chase
// target the AI driver steers it at. While it is not controlled and has no chase target it holds its brakes.
#include "game/vehicles/CarDrive.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <vector>

namespace Game::Vehicle {

class PackageCarController : public Engine::Behaviour {
    ENGINE_COMPONENT(PackageCarController)
public:
    // The follow camera's place behind and above the car, and how fast it follows.
    struct CameraSet {
        float distance = 6.5f;
        float height = 2.2f;
        float followRate = 5.0f;
    };

    std::vector<Engine::Ref<Engine::WheelCollider>> FrontWheels;
    std::vector<Engine::Ref<Engine::WheelCollider>> RearWheels;
    float MaxSpeed = 120.0f;        // km/h
    // Its drive: on the rear wheels alone, with no push along the body and no yaw torque. The motor torque
    // is shared by the driven wheels; a 0.02 s step puts 1800 N·m on each at full throttle.
    float EngineTorque = 180000.0f;
    float BrakeTorque = 3000.0f;    // per wheel at full brake
    float HoldBrakeTorque = 200.0f; // per wheel while nobody drives; a quarter of it while the throttle is off
    float MaxSteerAngle = 32.0f;    // degrees, at standstill
    float HighSpeedSteerAngle = 12.0f;  // degrees, at the top speed
    Engine::Ref<Engine::AudioSource> EngineAudioSource;
    float MinEnginePitch = 0.7f, MaxEnginePitch = 1.8f;
    CameraSet Camera;
    // The player's input drives it.
    bool canControl = false;
    // What an AI driver chases; the player's input is ignored while one is set.
    Engine::Ref<Engine::Transform> ChaseTarget;
    // Within this distance of the chase target the AI driver brakes.
    float ChaseStopDistance = 6.0f;

    bool engineRunning() const { return engineRunning_; }
    void StartEngine();
    void KillEngine();
    // Signed forward speed, km/h.
    float Speed() const;
    Engine::RigidBody* Body() const;
    // Throttle and steering of the last physics step (-1 … 1).
    float throttle() const { return throttle_; }
    float steering() const { return steering_; }

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void ReadInput();
    void ChaseInput(const Engine::Transform& target);
    void Drive(float speed);
    void HoldBrakes(float brake);

    CarDrive drive_;
    bool engineRunning_ = false;
    float throttle_ = 0.0f, steering_ = 0.0f;
};

}  // namespace Game::Vehicle
