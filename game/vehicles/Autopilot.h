#pragma once
// The AI driver of police cars, robot cars and rival racers. Pooled: the traffic manager parents one to a
// vehicle and starts it with InitChase or InitRace. Every physics step it works out a throttle and a steering
// value in -1..1 and hands them to the car's drive law (DrivableVehicle::ApplyDrive), which pushes the car
// no faster than its top speed. It finds its way with a navigation agent on a child object that is pulled
// back onto it every frame, and watches the road ahead with five trigger boxes whose length grows with speed;
// when it is stuck it backs out with a fixed manoeuvre.
//
// Chase heads for a point just ahead of the hero and, next to him while he stands still, stops and lets its
// driver out; Race drives a loop of waypoints for a number of laps and reports to the race table; WaypointTour
// drives a loop forever at a random cruise speed.
//
// Speeds compared with a vehicle's MaxSpeed are in km/h, `speed` and body velocities in m/s. A positive
// steering value turns right (towards the vehicle's local +x).
#include "game/foundation/SlowUpdateProc.h"
#include "game/vehicles/CollisionTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}
namespace Game::Missions {
class Racer;
}  // namespace Game::Missions

namespace Game::Vehicle {

class DrivableVehicle;
class SteeringWheels;

class Autopilot : public Engine::Behaviour {
    ENGINE_COMPONENT(Autopilot)
public:
    enum class Tactic { Chase = 0, WaypointTour = 1, Race = 2 };
    using Sensor = CollisionTrigger::Sensor;

    static constexpr const char* WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60.0f;
    static constexpr float RotateForce = 10000.0f;
    static constexpr float PullForce = 300000.0f;
    static constexpr float EngineTorque = 10000.0f;
    static constexpr float BrakeTorque = 10.0f;
    static constexpr float OnBrakeForceMultiplier = 3.0f;
    static constexpr float StabilizationForce = 1000000.0f;
    static constexpr float CheckDistance = 30.0f;
    static constexpr float SpeedLimit = 100.0f;
    static constexpr float SpeedAccuracy = 5.0f;
    static constexpr float CheckChaseDistance = 2.0f;
    static constexpr float NavigatorToUseDistance = 30.0f;
    static constexpr float TargetForwardShift = 5.0f;
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float MaxSensorVelocity = 50.0f;
    static constexpr float StackVelocity = 3.0f;
    static constexpr float StackTimeToAction = 3.0f;
    static constexpr float OneWayTime = 1.0f;
    static constexpr float MaxTargetVelocityToDrop = 5.0f;
    static constexpr float ExitBlockedCheckFreq = 2.0f;
    // The forward speed in m/s below which a chasing car lets its driver out.
    static constexpr float DropSpeed = 5.0f;
    // How far along the navigator's path the driver's way out is checked for its end.
    static constexpr float DropPathCheckDistance = 50.0f;
    static constexpr float SensorUpdatePeriod = 0.5f;
    static constexpr float MinSensorLength = 0.01f;
    static constexpr float DestinationTimeOut = 1.0f;
    static constexpr float KmhToMs = 0.2777778f;
    static constexpr float MsToKmh = 3.6f;

    // By sensor kind: the factor on the speed-grown length, and the length at standstill.
    static const std::array<float, CollisionTrigger::SensorCount>& SensorsExpanders();
    static const std::array<float, CollisionTrigger::SensorCount>& SensorsShift();

    float lastTimeSetDestination = 0.0f;
    Engine::Ref<Engine::GameObject> Triggers;
    Engine::Ref<Engine::NavMeshAgent> navigator;
    int DropPassengersBlockingLayer = 0;
    bool DriverExit = false;
    bool DriverWasKilled = false;
    float MaxDistanceToDrop = 20.0f;
    std::shared_ptr<Game::Missions::Racer> racer;
    std::vector<Engine::Ref<Engine::Transform>> waypoints;
    int waypointIndex = 0;
    float distanceToPoint = 0.0f;
    int laps = 0;
    int lapIndex = 0;
    Tactic tactic = Tactic::Chase;
    Engine::Ref<Engine::RigidBody> target;
    int waterMask = 0;
    Engine::Ref<DrivableVehicle> drivableVehicle;
    std::vector<Engine::Ref<Engine::WheelCollider>> wheels;
    Engine::Ref<SteeringWheels> steeringWheels;
    Engine::Ref<Engine::RigidBody> rootBody;
    Engine::Ref<Engine::AudioSource> engineAudioSource;
    Engine::Ref<Game::Character::CharacterController::HitEntity> instanceDriver;
    float speed = 0.0f;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    float cruiseVel = 20.0f;
    bool frontS = false, leftS = false, leftBlockS = false, rightS = false, rightBlockS = false;
    float stackTimer = 0.0f;
    bool isStacked = false;
    bool isWorking = false;
    float exitBlockTime = 0.0f;
    int stackSteerSign = 0;
    std::map<Sensor, Engine::Ref<Engine::BoxCollider>> sensors;

    // Starts: Chase behind the hero, entering at cruise speed.
    void InitChase(Engine::RigidBody* vehicleBody);
    // Starts: Race over the waypoints for that many laps, reporting to the race table.
    void InitRace(std::vector<Engine::Ref<Engine::Transform>> course, std::shared_ptr<Game::Missions::Racer> raceEntry,
                  int rounds);
    // Starts: a loop of the waypoints from the nearest one, forever, at 20 to 69 % of the vehicle's top speed.
    void InitWaypointTour(std::vector<Engine::Ref<Engine::Transform>> course, Engine::RigidBody* vehicleBody);
    void Init(Tactic startTactic, Engine::RigidBody* vehicleBody);
    // Called before the autopilot goes back to its pool.
    void DeInit();

    // Stops for good and lets the driver out.
    virtual void DropPassangers();
    // The NPC who got out died.
    virtual void DropedCopKillEvent();
    virtual void ChangeDropedCopKillEvent();
    // Stops for good in deep water.
    void Drowning();
    // The race is over for this car: it goes on as traffic.
    void Finish();
    // A collider stays in a sensor box.
    void OnSensorStay(Engine::Collider& otherCollider, Sensor sensor);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

protected:
    void ProceedSensors(float& resultThrottle, float& resultSteer, float shouldBeSpeed);
    void ProceedStack(float& resultThrottle, float& resultSteer);
    // The step's throttle and steering to the car's drive law.
    void DriveFixedUpdate(float throttle, float steer);
    void SetDestination(const Engine::Vector3& point, float timeOut);
    bool samplePathCustom(int areaMask, float maxDistance, Engine::NavMeshHit& _hit) const;
    void InitSensors();
    void UpdateSensors();
    void DropSensorsStatus() { frontS = leftS = leftBlockS = rightS = rightBlockS = false; }
    void KeepNavigatorPlace();
    void SlowUpdate() { UpdateSensors(); }
    static void SetSizeX(Engine::BoxCollider* box, float x);
    static void SetLocalX(Engine::Component* component, float x);

    // Brakes on every wheel and the navigator stopped (when it is on the mesh): the end of the drive.
    void Halt();
    bool NavigatorOnMesh() const;
    // The one callback object every police autopilot hands to its driver's NPC.
    static const void* CopSlotKey();

private:
    void ChaseStep();
    void WaypointStep();
    void RaceStep();
    // Steering along the navigator's desired velocity: full lock when it points behind.
    float NavigatorSteer() const;
    void DriveTowardsSpeed(float steer, float wanted);
    void FillSensors();
};

}  // namespace Game::Vehicle
