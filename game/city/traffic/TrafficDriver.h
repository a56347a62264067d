#pragma once
// The invisible driver of a civilian traffic car: a pooled object riding as a child of the vehicle that drives
// it along the car lanes of the road graph through the car's drive law (DrivableVehicle::ApplyDrive). It keeps
// a cruise speed drawn at the start, slows near speed limits, stops behind whatever enters its box trigger
// (cars, red-light barriers), honks when blocked, and gives the vehicle back when the car has left the active
// sectors and the camera's view.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"

#include <vector>

namespace Engine {
class AudioSource;
class BoxCollider;
class RigidBody;
class Transform;
}  // namespace Engine
namespace Game::Vehicle {
class DrivableVehicle;
class SteeringWheels;
}  // namespace Game::Vehicle

namespace Game::Traffic {

class RoadPoint;

class TrafficDriver : public Engine::Behaviour {
    ENGINE_COMPONENT(TrafficDriver)
public:
    static constexpr float StabilizationForce = 1000000.0f;
    static constexpr float ReturnToLineSpeed = 3.0f;
    static constexpr float LineFollowAccuracy = 0.1f;
    static constexpr float SpeedAccuracy = 0.1f;
    static constexpr float MinSpeedValue = 0.2f;
    static constexpr float StayTimeout = 0.3f;
    static constexpr float CollideTriggerSpeedCoef = 1.2f;
    static constexpr float MinTriggerSize = 2.0f;
    static constexpr float KlaxonTimeoutMax = 15.0f;
    static constexpr float KlaxonTimeoutMin = 3.0f;
    static constexpr float SpeedLimitDistance = 30.0f;
    static constexpr float SpeedLimit = 100.0f;
    static constexpr float OnBrakeForceMultiplier = 3.0f;
    static constexpr float OnBrakeForceRate = 3.0f;
    static constexpr float AccelerationImitationRate = 0.4f;
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr const char* PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 1.0f;
    static constexpr float SlowUpdatePeriod = 0.5f;
    // The layer of the light barriers; -1 until resolved.
    static inline int PseudoObstacleLayerNumber = -1;

    int ignore4RoadBlock = ~0;  // layers that do not block the car
    Engine::Ref<Engine::RigidBody> RootBody;
    Engine::Ref<Engine::AudioSource> EngineAudioSource;
    bool IsControlled = true;
    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50.0f;
    int steerMaxAngle = 60;
    RoadPoint* fromPoint = nullptr;  // points of the manager's road graph, which lives as long as the scene
    RoadPoint* toPoint = nullptr;
    Engine::Vector3 target;
    Engine::Vector3 startLine;
    int line = 1;
    float cruiseVel = 20.0f;  // km/h
    Engine::Ref<Game::Vehicle::DrivableVehicle> drivableVehicle;
    std::vector<Engine::Ref<Engine::WheelCollider>> wheels;
    Engine::Ref<Game::Vehicle::SteeringWheels> steeringWheels;
    float speed = 0.0f;  // m/s, forward
    float stayTimeout = 0.0f;
    GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Ref<Engine::BoxCollider> trigger;
    float klaxonTimeout = KlaxonTimeoutMin;
    float initTime = 0.0f;
    Engine::Vector3 initPoint;
    bool roadBlocked = false;
    float accelerationImitation = 1.0f;
    float steer = 0.0f;
    Engine::Ref<Game::Vehicle::DrivableVehicle> lastVehicle;
    Engine::Ref<Engine::GameObject> pseudoObsacleObject;
    bool calculateStartSpeed = false;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;

    TrafficDriver();
    TrafficDriver(const TrafficDriver& other);

    // Starts driving the body's vehicle on lane `line` of from -> to, the driver object at initialPoint.
    void Init(Engine::RigidBody* rb, Engine::Transform* initialPoint, RoadPoint* from, RoadPoint* to, int line);
    void DeInit();
    // The vehicle goes back through the traffic manager (its pool when there is none).
    void DestroyVehicle();
    void DisableControll();
    // Cruise speed now, m/s: 0 while blocked, the edge's speed limit within 30 m of its end.
    float CalcCurrentCruiseVel() const;

    void Awake() override;
    void Update() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void SlowUpdate();
    Engine::Routine CalculateStartSpeed();
};

}  // namespace Game::Traffic
