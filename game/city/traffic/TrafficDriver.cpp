/*
 * Steers a pooled car along one lane segment at a time, from startLine to target, and gives the
 * vehicle back once it is out of range. Init binds the driver to a body and route and starts a
 * routine that picks the first velocity from what the trigger box reports. After that the trigger
 * callbacks set roadBlocked, Update turns it and the lane geometry into input for ApplyDrive, and
 * SlowUpdate resizes the box by speed and decides on removal. DeInit drops the body, which both
 * update paths check before using it.
 */
#include "game/city/traffic/TrafficDriver.h"

#include "game/camera/CameraManager.h"
#include "game/city/traffic/RoadPoint.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace Game::Traffic {

using Engine::Vector3;
using Game::Vehicle::DrivableVehicle;

namespace {

Vector3 Unit(const Vector3& v) { return Vector3::Normalize(v); }

}  // namespace

TrafficDriver::TrafficDriver() : slowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod) {}

// The countdown calls back into its own copy.
TrafficDriver::TrafficDriver(const TrafficDriver& other)
    : Engine::Behaviour(other),
      ignore4RoadBlock(other.ignore4RoadBlock),
      EngineAudioSource(other.EngineAudioSource),
      IsControlled(other.IsControlled),
      slowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod),
      trigger(other.trigger) {}

void TrafficDriver::Awake() {
    // The number is static and shared by the drivers, so the name is looked up only while it is
    // still negative.
    if (PseudoObstacleLayerNumber < 0) PseudoObstacleLayerNumber = Engine::LayerMask::TryNameToLayer(PseudoObstaclesLayerName);
}

void TrafficDriver::Init(Engine::RigidBody* rb, Engine::Transform* initialPoint, RoadPoint* from, RoadPoint* to, int lane) {
    fromPoint = from;
    toPoint = to;
    line = lane;
    initPoint = from ? from->Point : Vector3::zero;
    stayTimeout = 0.0f;
    IsControlled = true;
    initTime = Engine::Time::timeSinceLevelLoad();
    RootBody = rb;
    if (initialPoint) transform()->SetPositionAndRotation(initialPoint->position() + Vector3::up * 0.5f, initialPoint->rotation());
    trigger = GetComponent<Engine::BoxCollider>();
    if (Engine::BoxCollider* box = trigger.Get()) {
        const Vector3 size = box->size();
        // At 0.51 of its size the centre leaves the box's rear and bottom faces just clear of the
        // origin: a box 4 long is centred at 2.04 and begins at 0.04. SlowUpdate later changes z
        // only.
        box->SetCenter(Vector3::forward * (0.51f * size.z) + Vector3::up * (0.51f * size.y));
    }
    if (TrafficManager* manager = TrafficManager::TryInstance()) manager->CalcTargetPoint(fromPoint, toPoint, line, startLine, target);
    drivableVehicle = rb ? rb->GetComponent<DrivableVehicle>() : nullptr;
    steeringWheels = rb ? rb->GetComponent<Game::Vehicle::SteeringWheels>() : nullptr;
    wheels.clear();
    if (rb)
        for (Engine::WheelCollider* wheel : rb->GetComponentsInChildren<Engine::WheelCollider>(true)) wheels.emplace_back(wheel);
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (vehicle) {
        vehicle->ConstraintsSetup(true);
        // A pooled car comes out standing on its parking box; traffic drives on the wheels.
        vehicle->ChangeSubstrate(false);
    }
    Game::Vehicle::VehicleSpecific* specific = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    if (specific) {
        pullForce = specific->PullForce;
        engineTorque = specific->EngineTorque;
        rotateForce = specific->RotateForce;
        brakeTorque = specific->BrakeTorque;
        steerMaxAngle = specific->SteerMaxAngle;
    }
    const float maxSpeed = vehicle ? vehicle->MaxSpeed : 100.0f;
    cruiseVel = std::min(maxSpeed * static_cast<float>(Engine::Random::Range(20, 40)) / 100.0f, SpeedLimit);
    roadBlocked = false;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    // A start-speed routine left from an earlier use must end here, or two would set the velocity
    // of the same body.
    StopAllRoutines();
    StartRoutine(CalculateStartSpeed());
    for (const auto& wheel : wheels)
        if (Engine::WheelCollider* w = wheel.Get()) {
            // DisableControll leaves the brakes on, so a reused car must have them released here.
            w->SetMotorTorque(0.0f);
            w->SetBrakeTorque(0.0f);
        }
    Engine::AudioSource* engine = EngineAudioSource.Get();
    auto* car = dynamic_cast<Game::Vehicle::CarSpecific*>(specific);
    if (engine && car && !car->EngineSounds.empty()) {
        engine->SetClip(car->EngineSounds.front());
        engine->Play();
    }
}

void TrafficDriver::DeInit() {
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) {
        engine->Stop();
        engine->SetClip(nullptr);
    }
    // Without the body a running start-speed routine ends at its next pass, and SlowUpdate no
    // longer removes the vehicle.
    RootBody = nullptr;
    IsControlled = false;
}

void TrafficDriver::DestroyVehicle() {
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (!vehicle) vehicle = GetComponentInParent<DrivableVehicle>(true);
    if (!vehicle) return;
    if (TrafficManager* manager = TrafficManager::TryInstance()) {
        manager->TrafficVehicleOutOfRange(vehicle, this);
        return;
    }
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(vehicle->gameObject());
}

// Unlike DeInit this keeps the body, so the wheels brake while SlowUpdate can still give the car
// back.
void TrafficDriver::DisableControll() {
    IsControlled = false;
    for (const auto& wheel : wheels)
        if (Engine::WheelCollider* w = wheel.Get()) {
            w->SetMotorTorque(0.0f);
            w->SetBrakeTorque(brakeTorque);
        }
}

// Waits up to CalculateStartSpeedTime for OnTriggerStay to report something ahead, which a
// controlled driver records only while calculateStartSpeed is set. A vehicle with the same heading
// passes on its velocity, a barrier gives zero, and otherwise the car gets its cruise speed along
// the lane.
Engine::Routine TrafficDriver::CalculateStartSpeed() {
    calculateStartSpeed = true;
    float budget = CalculateStartSpeedTime;
    bool decided = false;
    while (budget > 0.0f) {
        Engine::RigidBody* body = RootBody.Get();
        if (!body) break;
        DrivableVehicle* ahead = lastVehicle.Get();
        if (ahead && (ahead->transform()->forward() - body->transform()->forward()).sqrMagnitude() < 1e-10f) {
            if (Engine::RigidBody* other = ahead->MainRigidbody()) body->SetVelocity(other->velocity());
            decided = true;
            break;
        }
        if (pseudoObsacleObject.Get()) {
            body->SetVelocity(Vector3::zero);
            decided = true;
            break;
        }
        budget -= Engine::Time::deltaTime();
        co_await Engine::EndOfFrame();
    }
    if (!decided)
        if (Engine::RigidBody* body = RootBody.Get()) body->SetVelocity(Unit(target - startLine) * (cruiseVel / 3.6f));
    calculateStartSpeed = false;
}

void TrafficDriver::OnTriggerStay(Engine::Collider& other) {
    Engine::GameObject* object = other.gameObject();
    if (IsControlled) {
        stayTimeout = StayTimeout;
        // The mask lists the layers to pass over: with only bit 8 cleared, an object on layer 8
        // blocks the car and one on layer 9 does not.
        roadBlocked = (ignore4RoadBlock & (1 << object->layer())) == 0;
        if (calculateStartSpeed) {
            lastVehicle = other.GetComponentInParent<DrivableVehicle>();
            pseudoObsacleObject = object->layer() == PseudoObstacleLayerNumber ? object : nullptr;
        }
    } else {
        lastVehicle = other.GetComponentInParent<DrivableVehicle>();
        pseudoObsacleObject = nullptr;
    }
}

void TrafficDriver::OnTriggerExit(Engine::Collider& other) {
    lastVehicle = nullptr;
    if (other.gameObject()->layer() == PseudoObstacleLayerNumber) pseudoObsacleObject = nullptr;
    roadBlocked = false;
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0.0f;
    float v = cruiseVel;
    Engine::RigidBody* body = RootBody.Get();
    // NoSpeedLimit is the largest float, so the minimum then leaves the cruise speed as it is. A
    // cruise of 45 and a limit of 36 give 36 km/h, or 10 m/s.
    if (toPoint && body && Vector3::Distance(body->position(), toPoint->Point) < SpeedLimitDistance)
        v = std::min(v, toPoint->SpeedLimit);
    return v / 3.6f;
}

void TrafficDriver::Update() {
    const float dt = Engine::Time::deltaTime();
    // Runs ahead of the control and ground checks so that a car no longer driven can still be
    // removed.
    slowUpdateProc.ProceedOnFixedUpdate(dt);
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (!IsControlled || !vehicle || !vehicle->OnGround) return;

    if (roadBlocked) {
        klaxonTimeout -= dt;
        if (klaxonTimeout < 0.0f) {
            if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
                sounds->PlaySoundAtPoint(transform()->position(), Game::GlobalComponent::TypeOfSound::Klaxon);
            klaxonTimeout = Engine::Random::Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
        }
    } else {
        klaxonTimeout = KlaxonTimeoutMin;
    }
    // Each stay call renews the timer. When the calls cease with no exit call, it runs below zero
    // and frees the road here.
    if (stayTimeout < 0.0f) {
        roadBlocked = false;
        stayTimeout = 0.0f;
    }
    if (stayTimeout > 0.0f) stayTimeout -= dt;

    Engine::RigidBody* body = RootBody.Get();
    if (!body) return;
    const Vector3 p = body->position();
    if (Vector3::Distance(target, p) < 3.0f) {
        // The route moves on first, because the new target is computed from the points and lane it
        // leaves.
        TrafficManager::GetNextRoute(fromPoint, toPoint, line);
        if (TrafficManager* manager = TrafficManager::TryInstance()) manager->CalcTargetPoint(fromPoint, toPoint, line, startLine, target);
    }
    const Vector3 lane = target - startLine;
    const float length = lane.magnitude();
    const Vector3 l = Unit(lane);
    Vector3 t = Unit(target - p);
    Engine::Transform* bodyTransform = body->transform();
    const Vector3 f = bodyTransform->forward();
    // The cross product over the lane's length is the distance from the lane's line: a lane of (0,
    // 0, 10) and an offset to the target of (1, 0, 5) give 10 / 10 = 1 m. A lane of no length
    // would divide by zero.
    const float offLane = length > 1e-5f ? Vector3::Cross(target - p, lane).magnitude() / length : 0.0f;
    float c = Vector3::Dot(t, f);
    const TrafficManager* manager = TrafficManager::TryInstance();
    const float roadLine = manager ? manager->RoadLineSize : 3.0f;
    if (offLane > LineFollowAccuracy * roadLine) {
        // n is the level normal of the lane, so on a flat lane the sideways part of t grows
        // fourfold: a t of (0.1, 0, 0.995) with a lane along z becomes (0.4, 0, 0.995) before
        // normalising, which turns the car back sooner.
        const Vector3 n(-l.z, 0.0f, l.x);
        t = Unit(t + n * (ReturnToLineSpeed * Vector3::Dot(n, t)));
        c *= 0.5f;
    }
    speed = bodyTransform->InverseTransformDirection(body->velocity()).z;
    const float v = CalcCurrentCruiseVel();
    // The goal speed falls with the angle to the target but keeps a fifth of v, so a car standing
    // square to it still moves: at v = 10 the least goal is 2 m/s.
    const float e = std::max(std::fabs(c), MinSpeedValue) * v - speed;
    const float throttle = std::fabs(e) <= SpeedAccuracy ? 0.0f : (e > 0.0f ? 1.0f : -1.0f);
    const bool braking = (throttle >= 0.0f && speed < 0.0f) || (throttle < 0.0f && speed >= 0.0f);
    if (v == 0.0f) accelerationImitation = 0.0f;
    else accelerationImitation += (1.0f - accelerationImitation) * Engine::Mathf::Clamp01(AccelerationImitationRate * dt);
    // At a dt of 0.02 each step closes 6% of the gap to 3, so from 0 the first braking step gives
    // 0.18.
    if (braking) onBrakeForceMultiplier += (OnBrakeForceMultiplier - onBrakeForceMultiplier) * Engine::Mathf::Clamp01(OnBrakeForceRate * dt);
    else onBrakeForceMultiplier = 0.0f;
    if (Engine::AudioSource* engine = EngineAudioSource.Get()) {
        const float goal = std::clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
        engine->SetPitch(engine->pitch() + Engine::Mathf::Clamp01(dt) * (goal - engine->pitch()));
    }
    steer = Unit(bodyTransform->InverseTransformDirection(t)).x;
    Game::Vehicle::CarDrive::Input input;
    input.throttle = throttle;
    input.steer = steer;
    input.speed = speed * 3.6f;
    // The engine ramps up after a stop; braking pulls harder the longer it lasts.
    input.pull = braking ? onBrakeForceMultiplier : accelerationImitation;
    input.torque = accelerationImitation;
    // The wheels turn less the faster it goes, none at 1.2 times the top speed.
    if (steeringWheels.Get()) {
        // With a top speed of 100 km/h, driving at 50 gives a factor of about 0.58, so a steer of
        // 0.5 and a limit of 60 degrees turn the wheels 17.5 degrees.
        const float factor = 1.0f - std::fabs(speed) / (vehicle->MaxSpeed * 1.2f / 3.6f);
        input.steerAngle = factor * steer * static_cast<float>(steerMaxAngle);
        vehicle->SteerStabilization(input.steerAngle);
    }
    // The numbers copied from the car's data sheet; it pushes whether or not the wheels are down.
    vehicle->ApplyDrive(input,
                        {.PullForce = static_cast<float>(pullForce),
                         .EngineTorque = static_cast<float>(engineTorque),
                         .BrakeTorque = brakeTorque,
                         .RotateForce = static_cast<float>(rotateForce),
                         .StabilizationForce = StabilizationForce,
                         .PushOnTheGroundOnly = false},
                        dt);
}

void TrafficDriver::SlowUpdate() {
    if (Engine::BoxCollider* box = trigger.Get()) {
        Vector3 size = box->size();
        // The box reaches further the faster the car goes: 12 m at 10 m/s, and never under 2 m.
        // The centre at half the depth keeps its rear face at the origin.
        size.z = std::max(std::fabs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
        box->SetSize(size);
        Vector3 center = box->center();
        center.z = size.z * 0.5f;
        box->SetCenter(center);
    }
    Engine::RigidBody* body = RootBody.Get();
    auto* sectors = Game::GlobalComponent::SectorManager::TryInstance();
    if (!body || !sectors) return;
    if (sectors->IsInActiveSector(body->position())) return;
    // A new car gets two seconds of grace while its start point is active, even if it stands
    // outside the active sectors itself.
    if (Engine::Time::timeSinceLevelLoad() - initTime < 2.0f && sectors->IsInActiveSector(initPoint)) return;
    const Game::Character::CameraManager* camera = Game::Character::CameraManager::Instance();
    if (camera && camera->IsInCameraFrustrum(body->position())) return;
    DestroyVehicle();
}

}  // namespace Game::Traffic
