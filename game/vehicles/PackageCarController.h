#pragma once
// The car controller of the car-physics package: a pooled car of its own (a body on its object, four wheel
// colliders, the front two steering) with an engine that is started and killed, its own arcade driving, an
// engine sound whose pitch follows the revs, the follow camera's set for this car, and one chase target an AI
// driver steers it at. While it is not controlled and has no chase target it holds its brakes.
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
    float MotorTorque = 1800.0f;    // per driven wheel at full throttle
    float BrakeTorque = 3000.0f;    // per wheel at full brake
    float HoldBrakeTorque = 200.0f; // per wheel while nobody drives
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
    void ApplyWheels(float speed);
    void SetAll(float motor, float brake);

    bool engineRunning_ = false;
    float throttle_ = 0.0f, steering_ = 0.0f;
};

}  // namespace Game::Vehicle
