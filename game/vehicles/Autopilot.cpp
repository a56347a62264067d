/*
 * Drives a vehicle by one of three tactics: chasing the hero, touring waypoints or racing laps. An
 * Init call binds the body, wheels and sensors and raises isWorking, which gates both updates. In
 * each physics step FixedUpdate measures the speed and runs the tactic's step, which derives a
 * steer and a wanted speed; ProceedSensors and ProceedStack correct these before DriveFixedUpdate
 * passes them to the vehicle. OnSensorStay raises the obstacle flags that ProceedSensors reads.
 * DeInit drops the bindings, so another Init must come before the next drive.
 */
#include "game/vehicles/Autopilot.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/missions/RacePositionController.h"
#include "game/missions/UiRaceManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

using Game::Enemy::BaseStatusNPC;
using Game::Missions::Racer;

using Game::Missions::RacePositionController;
using Game::Missions::UiRaceManager;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

using Engine::Vector3;
using Game::GlobalComponent::PoolManager;
using Game::Traffic::TrafficManager;

namespace {

// Lengths up to this count as zero, which keeps the divisions below away from tiny or zero
// divisors.
constexpr float kZeroLength = 1e-5f;

// Scales to length 1: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A zero vector stays zero.
Vector3 Unit(const Vector3& v) {
    const float length = v.magnitude();
    return length <= kZeroLength ? Vector3::zero : v / length;
}

int Index(CollisionTrigger::Sensor sensor) { return static_cast<int>(sensor); }

// The names are picked by the enum's numeric value, so their order must follow the enum's.
const char* SensorName(CollisionTrigger::Sensor sensor) {
    static const char* const names[] = {"Front", "Right", "Left", "RightBlocking", "LeftBlocking"};
    return names[Index(sensor)];
}

// The pooled object a hit entity belongs to: its NPC's root for an NPC's status.
Engine::GameObject* PooledObjectOf(HitEntity* entity) {
    if (auto* status = dynamic_cast<BaseStatusNPC*>(entity); status && status->BaseNPC.Get())
        return status->BaseNPC->gameObject();
    return entity ? entity->gameObject() : nullptr;
}

void FreeCopSlot(Engine::GameObject*) {
    if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->FreeCopVehicleSlot();
}

}  // namespace

// How strongly speed lengthens a sensor box, indexed by sensor: the front box grows twice as fast
// as the others.
const std::array<float, CollisionTrigger::SensorCount>& Autopilot::SensorsExpanders() {
    static const std::array<float, CollisionTrigger::SensorCount> table{2.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    return table;
}

// Length added whatever the speed. The two blocking sensors keep a reach of 3 at standstill, while
// the others shrink to the minimum.
const std::array<float, CollisionTrigger::SensorCount>& Autopilot::SensorsShift() {
    static const std::array<float, CollisionTrigger::SensorCount> table{0.0f, 0.0f, 0.0f, 3.0f, 3.0f};
    return table;
}

// The address of the static serves as a key of its own; the value stored there is never read.
const void* Autopilot::CopSlotKey() {
    static const char key = 0;
    return &key;
}

// --- creation and start ----------------------------------------------------------------------------------------

void Autopilot::Awake() {
    const int water = Engine::NavMesh::GetAreaFromName(WaterAreaName);
    // An area index becomes a bit, so index 3 gives 8. An unknown area gives 0, and the water test
    // in ChaseStep then never matches.
    waterMask = water >= 0 ? 1 << water : 0;
    if (!navigator.Get() && ::Game::GlobalComponent::GamePlayManager::ShowDebugs)
        Engine::Log::Error("{}: navigation agent not found", name());
    engineAudioSource = GetComponent<Engine::AudioSource>();
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, SensorUpdatePeriod);
    FillSensors();
}

// Demands exactly one box collider for every sensor kind. Problems are gathered and thrown
// together, so one error lists them all; a trigger without a box is reported twice, once for the
// box and once as a missing sensor.
void Autopilot::FillSensors() {
    sensors.clear();
    std::string problems;
    if (Engine::GameObject* triggers = Triggers.Get()) {
        for (CollisionTrigger* trigger : triggers->GetComponentsInChildren<CollisionTrigger>(true)) {
            auto* box = trigger->GetComponent<Engine::BoxCollider>();
            if (!box) {
                problems += std::string(" sensor ") + SensorName(trigger->SensorType) + " has no box collider;";
            } else if (!sensors.emplace(trigger->SensorType, box).second) {
                problems += std::string(" sensor ") + SensorName(trigger->SensorType) + " occurs twice;";
            }
        }
    }
    for (int kind = 0; kind < CollisionTrigger::SensorCount; ++kind) {
        const auto sensor = static_cast<Sensor>(kind);
        if (!sensors.contains(sensor)) problems += std::string(" sensor ") + SensorName(sensor) + " is missing;";
    }
    if (!problems.empty()) throw Engine::Error("Autopilot '" + name() + "':" + problems);
}

// The start shared by the three tactics. It must run before their own setup, which reads
// drivableVehicle for its speed. A null body is accepted and leaves the vehicle, steering and
// wheels unset.
void Autopilot::Init(Tactic startTactic, Engine::RigidBody* vehicleBody) {
    rootBody = vehicleBody;
    tactic = startTactic;
    drivableVehicle = vehicleBody ? vehicleBody->GetComponent<DrivableVehicle>() : nullptr;
    steeringWheels = vehicleBody ? vehicleBody->GetComponent<SteeringWheels>() : nullptr;
    wheels.clear();
    if (vehicleBody)
        for (Engine::WheelCollider* wheel : vehicleBody->GetComponentsInChildren<Engine::WheelCollider>(true)) wheels.emplace_back(wheel);
    DrivableVehicle* vehicle = drivableVehicle.Get();
    // A pooled car comes out standing on its parking box: the autopilot drives it on its wheels.
    if (vehicle) vehicle->ChangeSubstrate(false);
    if (Engine::AudioSource* audio = engineAudioSource.Get(); audio && vehicle) {
        auto* parts = dynamic_cast<CarSpecific*>(vehicle->VehicleSpecificPrefab.Get());
        if (parts && !parts->EngineSounds.empty()) {
            audio->SetClip(parts->EngineSounds.front());
            audio->Play();
        }
    }
    for (auto& wheel : wheels)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0.0f);
    // Needs drivableVehicle already set, since the boxes are sized from the vehicle's width and
    // height.
    InitSensors();
    if (Engine::NavMeshAgent* agent = navigator.Get()) {
        agent->gameObject()->SetActive(true);
        agent->transform()->SetLocalPosition(Vector3::zero);
    }
    // Raised last, once the bindings that the updates rely on are in place.
    isWorking = true;
}

// The car starts already rolling. With a MaxSpeed of 120 and a SpeedLimit of 80 it sets off at 80
// km/h, yet cruiseVel stays 120, because the limit applies to the starting push alone.
void Autopilot::InitChase(Engine::RigidBody* vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    if (DrivableVehicle* vehicle = drivableVehicle.Get()) cruiseVel = vehicle->MaxSpeed;
    if (vehicleBody)
        vehicleBody->SetVelocity(vehicleBody->transform()->forward() * std::min(cruiseVel, SpeedLimit) * KmhToMs);
}

void Autopilot::InitRace(std::vector<Engine::Ref<Engine::Transform>> course, std::shared_ptr<Racer> raceEntry, int rounds) {
    DrivableVehicle* raced = raceEntry ? raceEntry->drivableVehicle.Get() : nullptr;
    Init(Tactic::Race, raced ? raced->MainRigidbody() : nullptr);
    waypoints = std::move(course);
    lapIndex = 0;
    laps = rounds;
    if (waypoints.size() >= 2) {
        waypointIndex = 0;
        Engine::NavMeshAgent* agent = navigator.Get();
        // Goes to the agent directly: the member SetDestination could refuse the first goal if its
        // time-out from an earlier drive were still running.
        if (Engine::Transform* first = waypoints[0].Get(); agent && first && agent->isOnNavMesh())
            agent->SetDestination(first->position());
    } else {
        Engine::Log::Warning("{}: a race needs at least two waypoints, got {}: the car stays put", name(), waypoints.size());
    }
    racer = raceEntry;
    if (DrivableVehicle* vehicle = drivableVehicle.Get()) cruiseVel = vehicle->MaxSpeed;
    if (RacePositionController* table = RacePositionController::Instance()) table->AddItem(racer, false);
}

// The tour begins at the waypoint nearest to the car, not at the first one. Distances of 40, 15
// and 30 start it at index 1; unset waypoints are skipped.
void Autopilot::InitWaypointTour(std::vector<Engine::Ref<Engine::Transform>> course, Engine::RigidBody* vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(course);
    if (waypoints.size() >= 2 && vehicleBody) {
        const Vector3 at = vehicleBody->transform()->position();
        int nearest = -1;
        float best = 0.0f;
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            const Engine::Transform* point = waypoints[i].Get();
            if (!point) continue;
            const float d = Vector3::Distance(at, point->position());
            if (nearest < 0 || d < best) {
                nearest = static_cast<int>(i);
                best = d;
            }
        }
        if (nearest >= 0) {
            waypointIndex = nearest;
            if (Engine::NavMeshAgent* agent = navigator.Get(); agent && agent->isOnNavMesh())
                agent->SetDestination(waypoints[static_cast<std::size_t>(nearest)]->position());
        }
    }
    const float maxSpeed = drivableVehicle.Get() ? drivableVehicle->MaxSpeed : 0.0f;
    // Each tour draws its own pace as a percentage of the top speed: a draw of 40 with a MaxSpeed
    // of 150 gives 60, unless SpeedLimit is lower.
    cruiseVel = std::min(maxSpeed * static_cast<float>(Engine::Random::Range(20, 70)) * 0.01f, SpeedLimit);
}

void Autopilot::DeInit() {
    isWorking = false;
    if (Engine::NavMeshAgent* agent = navigator.Get()) {
        agent->transform()->SetLocalPosition(Vector3::zero);
        agent->gameObject()->SetActive(false);
    }
    exitBlockTime = 0.0f;
    stackSteerSign = 0;
    stackTimer = 0.0f;
    speed = 0.0f;
    if (Engine::AudioSource* audio = engineAudioSource.Get()) {
        audio->Stop();
        audio->SetClip(nullptr);
    }
    // The wheels are zeroed before the list is cleared, because afterwards there is nothing left
    // to reach them by.
    for (auto& wheel : wheels) {
        if (Engine::WheelCollider* w = wheel.Get()) {
            w->SetSteerAngle(0.0f);
            w->SetMotorTorque(0.0f);
            w->SetBrakeTorque(0.0f);
        }
    }
    drivableVehicle = nullptr;
    wheels.clear();
    steeringWheels = nullptr;
    rootBody = nullptr;
    target = nullptr;
    waypoints.clear();
    instanceDriver = nullptr;
    DriverExit = false;
    DriverWasKilled = false;
}

// --- the endings -------------------------------------------------------------------------------------------------

bool Autopilot::NavigatorOnMesh() const {
    // Halt, SetDestination and samplePathCustom ask this before they touch the agent's path, since
    // an agent that is disabled or off the mesh has no path to work on.
    const Engine::NavMeshAgent* agent = navigator.Get();
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

// Brakes the wheels and stops the agent but leaves isWorking alone. Callers clear it first,
// otherwise the next physics step would drive against the brakes.
void Autopilot::Halt() {
    for (auto& wheel : wheels)
        if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(BrakeTorque);
    if (NavigatorOnMesh()) navigator->Stop();
}

// Ends the drive and lets the driver out. The body is stopped first, so he does not step out of a
// moving car. Without a driver, or for a body tagged "Racer", the car merely halts.
void Autopilot::DropPassangers() {
    isWorking = false;
    DriverExit = true;
    Engine::RigidBody* body = rootBody.Get();
    if (body) body->SetVelocity(Vector3::zero);
    DummyDriver* driver = body ? body->GetComponentInChildren<DummyDriver>() : nullptr;
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (driver && !body->gameObject()->CompareTag("Racer")) {
        DriverWasKilled = driver->DriverDead;
        TrafficManager* traffic = TrafficManager::TryInstance();
        // A cop vehicle slot is given back along one of two paths: at once for a driver already
        // dead, or through the keyed pool event below when a living driver's object returns to the
        // pool.
        if (DriverWasKilled && traffic) traffic->FreeCopVehicleSlot();
        PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
        driver->InitOutOfVehicle(false, hub ? hub->Player() : nullptr, false);
        if (vehicle) vehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        instanceDriver = driver->initedStatusNpc.Get();
        PoolManager* pools = PoolManager::TryInstance();
        if (HitEntity* out = instanceDriver.Get()) {
            // From here on his death outside the car also sets DriverWasKilled, until
            // ChangeDropedCopKillEvent unsubscribes.
            out->DiedEvent += Engine::Delegate<>(this, &Autopilot::DropedCopKillEvent);
            Engine::GameObject* npc = PooledObjectOf(out);
            if (!DriverWasKilled && pools) pools->AddBeforeReturnEvent(npc, Game::GlobalComponent::PoolEventProcessor::PoolEvent::Keyed(CopSlotKey(), &FreeCopSlot));
            // A vehicle taken away while its driver still climbs out takes him along.
            if (vehicle && pools) {
                // This runs much later, when the vehicle goes back, so the NPC is held by a Ref
                // and the pool is looked up again. A driver who is no longer a child of the
                // vehicle is left where he is.
                pools->AddBeforeReturnEvent(vehicle->gameObject(), [npcRef = Engine::Ref<Engine::GameObject>(npc)](Engine::GameObject* returned) {
                    Engine::GameObject* n = npcRef.Get();
                    PoolManager* p = PoolManager::TryInstance();
                    if (n && p && p->IsInUse(n) && n->transform()->IsChildOf(returned->transform())) p->ReturnToPool(n);
                });
            }
        }
    }
    Halt();
}

void Autopilot::DropedCopKillEvent() { DriverWasKilled = true; }

// Finds the driver through instanceDriver, so it has an effect only before DeInit clears that
// reference.
void Autopilot::ChangeDropedCopKillEvent() {
    if (HitEntity* out = instanceDriver.Get()) out->DiedEvent -= Engine::Delegate<>(this, &Autopilot::DropedCopKillEvent);
}

// Unlike DropPassangers, this stops the car without letting anyone out.
void Autopilot::Drowning() {
    isWorking = false;
    if (Engine::RigidBody* body = rootBody.Get()) body->SetVelocity(Vector3::zero);
    Halt();
}

// Called from RaceStep on the last lap. The "Racer" tag decides whether a result is entered, so it
// is read before being replaced; once it is gone, DropPassangers treats the car as an ordinary
// one.
void Autopilot::Finish() {
    Engine::RigidBody* body = rootBody.Get();
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (body && body->gameObject()->CompareTag("Racer")) {
        if (UiRaceManager* ui = UiRaceManager::TryInstance()) ui->AddItemToResultTable(racer, false);
    }
    isWorking = false;
    if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->AddTrafficDriverForVehicle(vehicle);
    if (body) body->gameObject()->SetTag("Untagged");
}

// --- the physics step --------------------------------------------------------------------------------------------

void Autopilot::Update() {
    if (isWorking) KeepNavigatorPlace();
}

// The agent is used as a path finder, not as a mover. Pulling it back to its local origin every
// frame keeps its path starting at the car.
void Autopilot::KeepNavigatorPlace() {
    if (Engine::NavMeshAgent* agent = navigator.Get()) agent->transform()->SetLocalPosition(Vector3::zero);
}

void Autopilot::FixedUpdate() {
    if (!isWorking) return;
    DrivableVehicle* vehicle = drivableVehicle.Get();
    Engine::RigidBody* body = rootBody.Get();
    if (vehicle && vehicle->DeepInWater) {
        Drowning();
        return;
    }
    const float dt = Engine::Time::deltaTime();
    slowUpdateProc.ProceedOnFixedUpdate(dt);
    if (body) {
        // Signed speed along the car's nose in m/s, negative in reverse. Thresholds and cruise
        // speeds are in km/h, hence the conversions around it.
        speed = body->transform()->InverseTransformDirection(body->velocity()).z;
        // The total velocity counts here, sideways sliding included. Once isStacked is set the
        // timer no longer grows, because ProceedStack uses the same timer to count the escape
        // down.
        if (body->velocity().magnitude() * MsToKmh < StackVelocity && !isStacked) {
            stackTimer += dt;
            if (stackTimer > StackTimeToAction) isStacked = true;
        }
    }
    switch (tactic) {
        case Tactic::Chase: ChaseStep(); break;
        case Tactic::WaypointTour: WaypointStep(); break;
        case Tactic::Race: RaceStep(); break;
        default: throw Engine::Error("Autopilot tactic out of range: " + std::to_string(static_cast<int>(tactic)));
    }
    if (DrivableVehicle* still = drivableVehicle.Get()) still->ApplyStabilization(StabilizationForce * dt);
    // OnSensorStay only ever raises flags, so they are dropped once per step, after the tactic has
    // used them. Dropping them earlier would hide obstacles from ProceedSensors.
    DropSensorsStatus();
}

// Three cases: with nobody to chase the car brakes; near a slow target it brakes and tries to let
// its driver out; otherwise it drives at a point ahead of the target.
void Autopilot::ChaseStep() {
    Engine::RigidBody* body = rootBody.Get();
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (!body) return;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Engine::RigidBody* chased = nullptr;
    Game::Character::CharacterController::Player* hero = hub ? hub->Player() : nullptr;
    // The hero's vehicle takes precedence over his own body while he is driving.
    if (hub && hub->IsDrivingAVehicle() && hub->LastDrivableVehicle.Get()) {
        chased = hub->LastDrivableVehicle->MainRigidbody();
    } else if (hero) {
        chased = hero->rigidbody.Get();
    }
    target = chased;
    // A hero without a body of his own (moved by his controller alone) is chased where he stands.
    Engine::Transform* chasedAt = chased ? chased->transform() : (hero ? hero->transform() : nullptr);
    const Vector3 chasedVelocity = chased ? chased->velocity() : Vector3::zero;
    const float dt = Engine::Time::deltaTime();
    float throttle = 0.0f, steer = 0.0f;
    Engine::Transform* self = body->transform();
    const Vector3 at = self->position();
    if (!chasedAt) {
        // Nobody to chase: hold still.
        ProceedSensors(throttle, steer, 0.0f);
    } else {
        const Vector3 goal = chasedAt->position();
        // Height is left out: from (0, 0, 0) to (3, 10, 4) the distance is 5, so a target on a
        // bridge overhead counts as near.
        const float d = Vector3::Distance(Vector3(at.x, 0.0f, at.z), Vector3(goal.x, 0.0f, goal.z));
        if (d < MaxDistanceToDrop && chasedVelocity.magnitude() < MaxTargetVelocityToDrop / MsToKmh) {
            // Steers by the target's heading rather than its position, which turns the car
            // parallel to it while it brakes.
            steer = self->InverseTransformDirection(chasedAt->forward()).x;
            ProceedSensors(throttle, steer, 0.0f);
            // The door and path checks run at most once per ExitBlockedCheckFreq seconds; the end
            // of this method counts the wait down.
            if (speed < DropSpeed && exitBlockTime <= 0.0f) {
                exitBlockTime = ExitBlockedCheckFreq;
                Vector3 offset;
                const bool doorBlocked = vehicle && vehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, self, offset, true);
                const bool deep = vehicle && vehicle->DeepInWater;
                // The way out is refused onto water: where the navigator's path ends (or 50 m along it).
                Engine::NavMeshHit hit;
                samplePathCustom(-1, DropPathCheckDistance, hit);
                const bool onWater = (hit.mask & waterMask) != 0;
                if (!doorBlocked && !deep && !onWater) {
                    isWorking = false;
                    DropPassangers();
                    // Returns before DriveFixedUpdate, which would otherwise send a drive input to
                    // a car that Halt has just braked.
                    return;
                }
            }
        } else {
            const Vector3 point = goal + chasedAt->forward() * TargetForwardShift;
            Vector3 direction;
            // Far away the navmesh finds the way round obstacles; close up the car heads straight
            // for the point.
            if (d > NavigatorToUseDistance) {
                SetDestination(point, DestinationTimeOut);
                if (Engine::NavMeshAgent* agent = navigator.Get()) direction = agent->desiredVelocity();
            } else {
                direction = point - at;
            }
            direction = Unit(direction);
            const Vector3 local = self->InverseTransformDirection(direction);
            const float length = local.magnitude();
            // The sideways part of the unit direction is the steer: 0 straight ahead, 0.5 at 30
            // degrees to the right, 1 at 90.
            steer = length <= kZeroLength ? 0.0f : local.x / length;
            float wanted = cruiseVel;
            // Behind the car the sideways part shrinks again: a target almost straight behind
            // might give 0.1 and hardly turn it. Full lock at a tenth of the speed brings it
            // round.
            if (Vector3::Dot(direction, self->forward()) < 0.0f) {
                steer = steer >= 0.0f ? 1.0f : -1.0f;
                wanted = cruiseVel * 0.1f;
            }
            if (Vector3::Distance(Vector3(at.x, 0.0f, at.z), point) < CheckChaseDistance) wanted = 0.0f;
            ProceedSensors(throttle, steer, wanted);
            ProceedStack(throttle, steer);
        }
    }
    DriveFixedUpdate(throttle, steer);
    if (exitBlockTime > 0.0f) exitBlockTime -= dt;
}

// The same steering rule as in ChaseStep, applied to the agent's desired velocity. It changes the
// steer only, so a goal behind the car does not lower the wanted speed. Without an agent or a body
// the result is 0.
float Autopilot::NavigatorSteer() const {
    const Engine::NavMeshAgent* agent = navigator.Get();
    const Engine::RigidBody* body = rootBody.Get();
    if (!agent || !body) return 0.0f;
    const Vector3 desired = agent->desiredVelocity();
    const Vector3 local = body->transform()->InverseTransformDirection(desired);
    const float length = local.magnitude();
    float steer = length <= kZeroLength ? 0.0f : local.x / length;
    if (Vector3::Dot(Unit(desired), body->transform()->forward()) < 0.0f) steer = steer >= 0.0f ? 1.0f : -1.0f;
    return steer;
}

void Autopilot::DriveTowardsSpeed(float steer, float wanted) {
    float throttle = 0.0f;
    // The order matters: for a stuck car ProceedSensors sets the throttle to 0, so running it
    // second would wipe out the escape throttle that ProceedStack sets.
    ProceedSensors(throttle, steer, wanted);
    ProceedStack(throttle, steer);
    DriveFixedUpdate(throttle, steer);
}

void Autopilot::WaypointStep() {
    Engine::RigidBody* body = rootBody.Get();
    if (waypoints.empty() || !body) return;
    // InitWaypointTour sets the index only when it finds a nearest point, so one left from an
    // earlier, longer course could lie past the end of this one.
    if (waypointIndex < 0 || static_cast<std::size_t>(waypointIndex) >= waypoints.size()) {
        Engine::Log::Warning("{}: waypoint {} is past the {} of the course: the car stays put", name(), waypointIndex, waypoints.size());
        isWorking = false;
        return;
    }
    const Engine::Transform* point = waypoints[static_cast<std::size_t>(waypointIndex)].Get();
    if (point && Vector3::Distance(body->transform()->position(), point->position()) < CheckDistance) {
        // The course is a loop: in one of 4 points, index 3 is followed by 0.
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
        if (const Engine::Transform* next = waypoints[static_cast<std::size_t>(waypointIndex)].Get())
            SetDestination(next->position(), DestinationTimeOut);
    }
    DriveTowardsSpeed(NavigatorSteer(), cruiseVel);
}

void Autopilot::RaceStep() {
    Engine::RigidBody* body = rootBody.Get();
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (vehicle && vehicle->CurrentDriver.Get() && vehicle->CurrentDriver->IsPlayer()) isWorking = false;
    // A course too short to race, or an index past it, never reads past the array: the car stays put.
    if (!body || waypoints.size() < 2 || waypointIndex < 0 || static_cast<std::size_t>(waypointIndex) >= waypoints.size()) {
        Engine::Log::Warning("{}: no waypoint {} in a course of {}: the car stays put", name(), waypointIndex, waypoints.size());
        isWorking = false;
        return;
    }
    const Engine::Transform* point = waypoints[static_cast<std::size_t>(waypointIndex)].Get();
    // An unset waypoint gets distance 0, so it counts as reached and the race moves on to the next
    // one.
    distanceToPoint = point ? Vector3::Distance(body->transform()->position(), point->position()) : 0.0f;
    if (Racer* entry = racer.get()) {
        // The standings get the values from before the index advances, so a waypoint reached in
        // this step shows up in the next.
        entry->lap = lapIndex;
        entry->waypointIndex = waypointIndex;
        entry->distanceToPoint = distanceToPoint;
    }
    if (distanceToPoint < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
        // A lap counts when the index wraps, that is, on reaching the last waypoint. With 4 points
        // and 3 laps, the third arrival at index 3 makes lapIndex 3 and finishes the race.
        if (waypointIndex == 0) {
            ++lapIndex;
            if (lapIndex == laps) Finish();
        }
        if (const Engine::Transform* next = waypoints[static_cast<std::size_t>(waypointIndex)].Get())
            SetDestination(next->position(), DestinationTimeOut);
    }
    DriveTowardsSpeed(NavigatorSteer(), cruiseVel);
}

// --- the control law ---------------------------------------------------------------------------------------------

void Autopilot::ProceedSensors(float& resultThrottle, float& resultSteer, float shouldBeSpeed) {
    // Takes the wished steer and speed and returns a throttle and steer that respect the sensors,
    // both within -1 to 1. For a stuck car the throttle stays 0 and the steer is untouched, as
    // ProceedStack decides both.
    resultThrottle = 0.0f;
    if (isStacked) return;
    float wanted = shouldBeSpeed;
    // An obstacle ahead replaces the wanted speed with 95 percent of the present one, 57 at 60
    // km/h. As this repeats every step, the car slows down gradually.
    if (frontS) wanted = speed * MsToKmh * 0.95f;
    // A blocked side forbids steering towards it: with the right blocked, a steer of 0.8 becomes
    // 0.
    if (rightBlockS) resultSteer = std::clamp(resultSteer, -1.0f, 0.0f);
    if (leftBlockS) resultSteer = std::clamp(resultSteer, 0.0f, 1.0f);
    // A side sensor pushes the steer half a unit away from its obstacle, unless the opposite side
    // is blocked. If both side sensors fire and neither side is blocked, the left one wins.
    if (leftS && !rightBlockS) {
        resultSteer += 0.5f;
    } else if (rightS && !leftBlockS) {
        resultSteer -= 0.5f;
    }
    // The throttle is proportional to the speed error. With a SpeedAccuracy of 10, wanting 60 at
    // 55 gives 0.5, and an error of 10 or more gives full throttle.
    resultThrottle = std::clamp((wanted - speed * MsToKmh) / SpeedAccuracy, -1.0f, 1.0f);
    resultSteer = std::clamp(resultSteer, -1.0f, 1.0f);
}

void Autopilot::ProceedStack(float& resultThrottle, float& resultSteer) {
    if (!isStacked) return;
    bool newSign = false;
    if (stackTimer > 0.0f) {
        // FixedUpdate filled this timer just past StackTimeToAction, so the escape lasts about as
        // long as the car had been stuck.
        stackTimer -= Engine::Time::deltaTime();
        newSign = stackSteerSign == 0;
    } else {
        stackSteerSign = 0;
        isStacked = false;
        newSign = true;
    }
    resultThrottle = -1.0f;
    // The sign is opposite to the wished steer: a wish of 0.4 to the right gives -1. Backing up on
    // left lock swings the nose to the right, where the car wanted to go.
    if (newSign) stackSteerSign = resultSteer >= 0.0f ? -1 : 1;
    resultSteer = static_cast<float>(stackSteerSign);
    const float t = stackTimer;
    if (t - std::trunc(t / 2.0f) <= OneWayTime) {
        resultThrottle = 1.0f;
        resultSteer = static_cast<float>(-stackSteerSign);
    }
}

void Autopilot::DriveFixedUpdate(float throttle, float steer) {
    DrivableVehicle* vehicle = drivableVehicle.Get();
    if (!vehicle) return;
    CarDrive::Input input;
    input.throttle = throttle;
    input.steer = steer;
    // The input takes km/h, while the member speed is in m/s.
    input.speed = speed * MsToKmh;
    // The autopilot has no brake of its own: against the motion it pulls harder.
    if ((speed >= 0.0f) != (throttle >= 0.0f)) input.pull = OnBrakeForceMultiplier;
    // The wheels turn less the faster it goes, none at 1.2 times the top speed.
    if (steeringWheels.Get()) {
        const float topSpeed = 1.2f * vehicle->MaxSpeed * KmhToMs;
        // With a MaxSpeed of 100 the zero point lies at 120 km/h, so at 60 the wheels turn half of
        // SteerMaxAngle. A top speed of 0 gives no steering instead of a division by zero.
        const float shrink = topSpeed > 0.0f ? 1.0f - std::abs(speed) / topSpeed : 0.0f;
        input.steerAngle = steer * SteerMaxAngle * shrink;
    }
    // Its own numbers; it pushes whether or not the wheels are down, and steadies the car every step of its own.
    vehicle->ApplyDrive(input,
                        {.PullForce = PullForce,
                         .EngineTorque = EngineTorque,
                         .BrakeTorque = BrakeTorque,
                         .RotateForce = RotateForce,
                         .StabilizationForce = 0.0f,
                         .PushOnTheGroundOnly = false},
                        Engine::Time::deltaTime());
}

// --- navigator ---------------------------------------------------------------------------------------------------

void Autopilot::SetDestination(const Vector3& point, float timeOut) {
    const float now = Engine::Time::time();
    // ChaseStep asks for a new goal on every step; requests that come within timeOut seconds of
    // the last accepted one are ignored. The time is recorded even when the agent is off the mesh.
    if (now - lastTimeSetDestination < timeOut) return;
    if (NavigatorOnMesh()) navigator->SetDestination(point);
    lastTimeSetDestination = now;
}

bool Autopilot::samplePathCustom(int areaMask, float maxDistance, Engine::NavMeshHit& _hit) const {
    if (!NavigatorOnMesh()) {
        // ChaseStep reads the hit without looking at the return value, so a failed sample must
        // leave a default hit there.
        _hit = Engine::NavMeshHit{};
        return false;
    }
    return navigator->SamplePathPosition(areaMask, maxDistance, _hit);
}

// --- sensors -----------------------------------------------------------------------------------------------------

void Autopilot::OnSensorStay(Engine::Collider& otherCollider, Sensor sensor) {
    Engine::RigidBody* body = rootBody.Get();
    if (!body) return;
    // A collider without a rigid body, such as a wall, skips these tests and counts as an
    // obstacle.
    if (Engine::RigidBody* other = otherCollider.attachedRigidbody()) {
        if (other == body) return;
        const Vector3 relative = other->velocity() - body->velocity();
        const float distance = Vector3::Distance(body->transform()->position(), other->transform()->position());
        // Another body counts when it closes in fast for its distance. At 20 m the threshold is
        // -15: closing at 10 m/s is ignored, closing at 16 raises the flag. Nearer than 5 m the
        // threshold turns positive, so even a body at equal speed counts.
        if (Vector3::Dot(relative, body->transform()->forward()) > -(distance - 5.0f)) return;
    }
    switch (sensor) {
        case Sensor::Front: frontS = true; break;
        case Sensor::Right: rightS = true; break;
        case Sensor::Left: leftS = true; break;
        case Sensor::RightBlocking: rightBlockS = true; break;
        case Sensor::LeftBlocking: leftBlockS = true; break;
    }
}

void Autopilot::SetSizeX(Engine::BoxCollider* box, float x) {
    if (!box) return;
    Vector3 size = box->size();
    size.x = x;
    box->SetSize(size);
}

void Autopilot::SetLocalX(Engine::Component* component, float x) {
    if (!component) return;
    Vector3 local = component->transform()->localPosition();
    local.x = x;
    component->transform()->SetLocalPosition(local);
}

void Autopilot::InitSensors() {
    DrivableVehicle* vehicle = drivableVehicle.Get();
    const VehicleSpecific* parts = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    const float width = parts ? parts->MaxWidth : 0.0f;
    const float height = parts ? parts->MaxHeight : 0.0f;
    auto box = [this](Sensor sensor) {
        const auto it = sensors.find(sensor);
        return it == sensors.end() ? nullptr : it->second.Get();
    };
    Engine::BoxCollider* front = box(Sensor::Front);
    Engine::BoxCollider* right = box(Sensor::Right);
    Engine::BoxCollider* left = box(Sensor::Left);
    Engine::BoxCollider* rightBlock = box(Sensor::RightBlocking);
    Engine::BoxCollider* leftBlock = box(Sensor::LeftBlocking);
    SetSizeX(front, 0.5f * width);
    SetSizeX(left, 0.25f * width);
    SetSizeX(right, 0.25f * width);
    const float side = (0.5f * width + 0.25f * width) * 0.5f;
    SetLocalX(right, side);
    SetLocalX(left, -side);
    // The blocking boxes keep their own width and sit just outside the car: with a width of 2 and
    // a box of 0.4 the centre lies at 1.2, covering 1.0 to 1.4. The left box's width is used for
    // both sides.
    const float blockWidth = leftBlock ? leftBlock->size().x : 0.0f;
    SetLocalX(rightBlock, (width + blockWidth) * 0.5f);
    SetLocalX(leftBlock, -(width + blockWidth) * 0.5f);
    for (auto& [kind, sensor] : sensors) {
        Engine::BoxCollider* b = sensor.Get();
        if (!b) continue;
        Vector3 size = b->size();
        size.y = height;
        b->SetSize(size);
        Vector3 local = b->transform()->localPosition();
        // Raising the box by half its height stands it on the sensor root's level instead of
        // sinking half of it below.
        local.y = height * 0.5f;
        b->transform()->SetLocalPosition(local);
    }
    UpdateSensors();
}

// Sets the length of the boxes from the speed, in either direction of travel and up to
// MaxSensorVelocity. At 10 m/s with a velocity factor of 0.5 the front box gets 10, a side box 5
// and a blocking box 3 + 5 = 8.
void Autopilot::UpdateSensors() {
    const float v = std::min(std::abs(speed), MaxSensorVelocity);
    for (auto& [kind, sensor] : sensors) {
        Engine::BoxCollider* b = sensor.Get();
        if (!b) continue;
        // A box of no length takes no part in collisions, but the physics complains of it: 1 cm stands for none.
        const float length = std::max(MinSensorLength, SensorsShift()[static_cast<std::size_t>(Index(kind))] +
                             v * SensorSizeVelocityFactor * SensorsExpanders()[static_cast<std::size_t>(Index(kind))]);
        Vector3 size = b->size();
        size.z = length;
        b->SetSize(size);
        Vector3 centre = b->center();
        // A box grows both ways from its centre, so the centre moves forward by half the length. A
        // length of 8 then covers 0 to 8 ahead of the sensor and nothing behind it.
        centre.z = length * 0.5f;
        b->SetCenter(centre);
    }
}

}  // namespace Game::Vehicle
