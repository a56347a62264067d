// The vehicle's life cycle: creation, pool take and return, enabling, the physics step, the removal check,
// driving and getting out, the drive law's step, the NPC driver's seat, obstacles, centre of mass and
// inertia. Contacts, paint and the exit check are in DrivableVehicleContacts.cpp.
#include "game/vehicles/DrivableVehicle.h"

#include "game/city/world/ObjectBreaker.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/combat/powers/CarTransformer.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/WaterSensor.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSource.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Error.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

#include <fmt/format.h>

#include <array>

using Game::World::ObjectBreaker;

using Game::Character::CharacterController::CarTransformer;

using Game::Character::Controls;
using Game::Character::ControlsPanelManager;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::WaterSensor;
using Game::GlobalComponent::Debugg;
using Game::GlobalComponent::GamePlayManager;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::Qwest::GameEventManager;

namespace {

// The quest hub's event sink, when the scene has a hub.
Game::GlobalComponent::Qwest::IEvent* QuestEvents() {
    // Asking for the instance is allowed only after this test; callers have to check the result
    // for null.
    if (!GameEventManager::HasInstance()) return nullptr;
    return GameEventManager::Instance().Event.get();
}

// A missing layer gives 0, which LookUpLayers also reads as not yet looked up, so the name is
// tried again on the next call.
int LayerOrZero(std::string_view name) {
    const int layer = Engine::LayerMask::TryNameToLayer(name);
    return layer < 0 ? 0 : layer;
}

}  // namespace

// Puts every number back to its not-looked-up mark, so the next LookUpLayers asks for all names
// again. The breakables layer has a mark of its own, −10.
void DrivableVehicle::ResetLayerNumbers() {
    terrainLayerNumber_ = chatacterLayerNumber_ = staticObjectLayerNumber_ = smallDynamicLayerNumber_ = 0;
    complexStaticObjectLayerNumber_ = bigDynamicLayerNumber_ = defaultLayerNumber_ = 0;
    bBreakableLayerNumber = -10;
    bbLayerMask = 0;
}

// Cheap to call repeatedly: a number already found is skipped.
void DrivableVehicle::LookUpLayers() {
    if (chatacterLayerNumber_ == 0) chatacterLayerNumber_ = LayerOrZero("Character");
    if (smallDynamicLayerNumber_ == 0) smallDynamicLayerNumber_ = LayerOrZero("SmallDynamic");
    if (terrainLayerNumber_ == 0) terrainLayerNumber_ = LayerOrZero("Terrain");
    if (complexStaticObjectLayerNumber_ == 0) complexStaticObjectLayerNumber_ = LayerOrZero("ComplexStaticObject");
    if (staticObjectLayerNumber_ == 0) staticObjectLayerNumber_ = LayerOrZero("SimpleStaticObject");
    if (bigDynamicLayerNumber_ == 0) bigDynamicLayerNumber_ = LayerOrZero("BigDynamic");
    if (bBreakableLayerNumber == -10) {
        const int layer = Engine::LayerMask::TryNameToLayer("BigBreakables");
        if (layer >= 0) {
            bBreakableLayerNumber = layer;
            // Layer 10 gives the mask 1 << 10 = 1024. The shift is unsigned so that layer 31 does
            // not overflow a signed int. Until the layer is found the mask stays 0, and the
            // breakables scan matches nothing.
            bbLayerMask = static_cast<int>(1u << (static_cast<unsigned>(layer) % 32u));
        }
    }
}

void DrivableVehicle::Awake() {
    // A package car skips the whole set-up, the removal countdown included.
    created_ = !IsRccCar;
    if (IsRccCar) return;
    LookUpLayers();
    AnimateGetInOut = true;
    vehicleSource = GetComponentInChildren<VehicleSource>(true);
    // The source box is kept for AddObstacle, which takes the obstacle's shape from it.
    if (VehicleSource* source = vehicleSource.Get()) {
        boxSource = source->SourceCollider();
        source->SetRootVehicle(this);
    }
    // The proc has no clock of its own; it advances only when FixedUpdate ticks it.
    verySlowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { VerySlowUpdate(); }, RemovalCheckPeriod);
    isTransformer = GetComponent<CarTransformer>() != nullptr;
}

// A body set in mrb comes before the one on this object, which is looked up once and then kept.
// The result can be null, so callers test it.
Engine::RigidBody* DrivableVehicle::MainRigidbody() {
    if (Engine::RigidBody* body = mrb.Get()) return body;
    if (!mainRigidbody.Get()) mainRigidbody = GetComponent<Engine::RigidBody>();
    return mainRigidbody.Get();
}

// Looks the status up on first use, inactive children included. Drive and GetOut read vehStatus
// directly where they need to know whether it had been found before.
VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    if (!vehStatus.Get()) vehStatus = GetComponentInChildren<VehicleStatus>(true);
    return vehStatus.Get();
}

VehicleSource* DrivableVehicle::GetVehicleSource() const { return vehicleSource.Get(); }

VehicleController* DrivableVehicle::Controller() const { return controller.Get(); }

// Forward speed in km/h: 10 m/s straight ahead gives 36, the same in reverse −36, and a pure
// sideways slide 0.
float DrivableVehicle::Speed() {
    Engine::RigidBody* body = MainRigidbody();
    if (!body) return 0.0f;
    return Engine::Vector3::Dot(body->velocity(), body->transform()->forward()) * 3.6f;
}

// A vehicle without a status gives its driver no protection.
bool DrivableVehicle::DriverIsVulnerable() {
    VehicleStatus* status = GetVehicleStatus();
    return !(status && status->IsArmored);
}

void DrivableVehicle::Init() {
    // Checked before anything is changed, so a faulty template fails at set-up rather than at the
    // first Drive.
    if (!VehicleControllerPrefab.Get())
        throw Engine::Error(fmt::format("{} DrivableVehicle is missing VehicleControllerPrefab", gameObject()->name()));
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true);
    // Also recomputes the inertia tensor, which needs the status and its collider.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ChangeBodyColor(BodyRenderers);
    if (!WaterSensor.Get())
        WaterSensor = GetComponentInChildren<Game::Character::CharacterController::WaterSensor>(true);
    if (Game::Character::CharacterController::WaterSensor* sensor = WaterSensor.Get()) sensor->Init();
}

// StopVehicle is virtual, so a kind with its own way of stopping uses it here. The water routine
// is started anew on each enabling.
void DrivableVehicle::OnEnable() {
    StopVehicle();
    StartRoutine(CheckingIsOnWater());
}

Engine::Routine DrivableVehicle::CheckingIsOnWater() {
    while (true) {
        // The wait comes first, so for one period after enabling DeepInWater keeps its earlier
        // value.
        co_await Engine::WaitSeconds(WaterCheckPeriod);
        const Engine::Transform* t = transform();
        // The allowance follows the vehicle's tilt. With an allowance of 1 and the origin at
        // height 5, the water must rise above 6 when it stands upright, above 5 on its side and
        // above 4 on its roof.
        DeepInWater = waterDepth > t->position().y + t->up().y * MaxAcceptableWaterHigh;
    }
}

void DrivableVehicle::FixedUpdate() {
    // Only a vehicle that was set up has a removal countdown to tick.
    if (created_) verySlowUpdateProc.ProceedOnFixedUpdate();
    const float dt = Engine::Time::fixedDeltaTime();
    // Runs down at 2 per second and rests once it reaches −1 or just below: a timer set to 1
    // passes 0 after half a second.
    if (hitTimer > -1.0f) hitTimer -= 2.0f * dt;
    Game::Character::CharacterController::WaterSensor* sensor = WaterSensor.Get();
    // The surface while the sensor is in water: the last surface it met says nothing once it is out.
    waterDepth = sensor && sensor->InWater() ? sensor->waterHeight
                                             : Game::Character::CharacterController::WaterSensor::defaultSurfaceHeight;
    // The sensor's current answer is needed along with the flag, since the flag may be up to a
    // period old. While all three hold, the driver is told in each physics step.
    if (sensor && sensor->InWater() && DeepInWater && CurrentDriver.Get()) {
        CurrentDriver->Drowning(waterDepth, 1.0f);
        if (auto* events = QuestEvents()) events->VehicleDrawingEvent(this);
    }
    // Has to follow the update of waterDepth, which it passes on to the ragdoll.
    DrowningDummyDriver();
    CheckLocationOnGround();
    // The counter lets through each fourth step of driving: it reaches 1, 2 and 3, then 4 triggers
    // the scan and sets it back to 0.
    if (playerDriving && ++flagPD > 3) {
        flagPD = 0;
        ScanBreakables();
    }
}

void DrivableVehicle::DrowningDummyDriver() {
    Game::Vehicle::DummyDriver* driver = DummyDriver.Get();
    if (!DeepInWater || !driver) return;
    driver->DropRagdoll(nullptr, Engine::Vector3::zero, false, true, waterDepth);
    // Clears CurrentDriver and the faction. The DummyDriver field itself is emptied by the pool
    // hook from SetDummyDriver.
    ResetDriver();
}

void DrivableVehicle::ScanBreakables() { PopulateBreakablesAround(transform()->position()); }

void DrivableVehicle::PopulateBreakablesAround(const Engine::Vector3& point) {
    ObjectBreaker* breaker = ObjectBreaker::instance();
    if (!breaker) return;
    // The mask may not have been looked up yet, or may have been reset, so it is refreshed before
    // use.
    LookUpLayers();
    // A fixed buffer avoids an allocation per scan. Colliders beyond the 32nd are left out of this
    // pass.
    std::array<Engine::Collider*, 32> found{};
    const int count = Engine::Physics::OverlapSphereNonAlloc(point, BreakablesScanRadius, found, bbLayerMask,
                                                             Engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = found[static_cast<std::size_t>(i)]->gameObject();
        // Objects without a rigid body are passed over. An object with several colliders in range
        // is handed on once for each.
        if (object->GetComponent<Engine::RigidBody>()) breaker->populateBreakable(object);
    }
}

// Removes a vehicle that has been left outside the active sectors. Roadside cars and the three
// tags below are exempt, wherever they stand.
void DrivableVehicle::VerySlowUpdate() {
    if (IsRoadSideCar) return;
    // Without streaming every place counts as active.
    auto* sectors = Game::GlobalComponent::SectorManager::TryInstance();
    if (!sectors || sectors->IsInActiveSector(transform()->position())) return;
    const Engine::GameObject* go = gameObject();
    if (go->CompareTag("Racer") || go->CompareTag("PlayerRacer") || go->CompareTag("roadSide")) return;
    DestroyVehicle();
}

void DrivableVehicle::DestroyVehicle() {
    // A traffic driver takes over the whole removal; going on from here would remove the vehicle
    // twice.
    if (auto* traffic = GetComponentInChildren<Game::Traffic::TrafficDriver>(true)) {
        traffic->DestroyVehicle();
        return;
    }
    PoolManager* pools = PoolManager::TryInstance();
    // Destroying is the fallback, for when there is no pool or the pool does not take the object
    // back.
    if (pools && pools->ReturnToPool(gameObject(), false)) return;
    if (GamePlayManager::ShowDebugs) Engine::Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Engine::Destroy(gameObject());
}

bool DrivableVehicle::IsAbleToEnter() {
    Engine::RigidBody* body = MainRigidbody();
    // The full speed in any direction, in metres per second, unlike Speed, which is signed and in
    // km/h. Without a body the vehicle counts as standing.
    const float bodySpeed = body ? body->velocity().magnitude() : 0.0f;
    return bodySpeed < MaxSpeedToEnter && !isTransformer && !gameObject()->CompareTag("Racer");
}

// Compares the distances to two spots one unit along the body's right axis and one unit against
// it, and is true when the first is nearer. With the body at the origin and its right along +x, a
// point at x = 2 lies 1 and 3 away, so the result is true. Equal distances give false.
bool DrivableVehicle::PointOnTheLeft(const Engine::Vector3& point) {
    Engine::RigidBody* body = MainRigidbody();
    const Engine::Transform* t = body ? body->transform() : transform();
    const Engine::Vector3 position = t->position(), right = t->right();
    return Engine::Vector3::Distance(point, position + right) < Engine::Vector3::Distance(point, position - right);
}

// True selects entry 1 and false entry 0. A missing or empty entry falls back to the vehicle's own
// position.
Engine::Vector3 DrivableVehicle::GetExitPosition(bool toLeft) {
    const std::size_t index = toLeft ? 1 : 0;
    const auto& points = VehiclePoints.EnterFromPositions;
    if (index < points.size())
        if (Engine::Transform* point = points[index].Get()) return point->position();
    return transform()->position();
}

// Attaches a pooled controller, the sign by which the rest of the code knows a driven vehicle. It
// can end early without one, so an override that builds on the result has to test Controller()
// after calling it.
void DrivableVehicle::Drive(Game::Character::CharacterController::Player* driver) {
    if (PlayerInteractionsManager::customVehicleControlOverride) {
        // A car without a package car of its own stays with the game's controller.
        if (FCarManager* package = FCarManager::instance.Get(); package && package->sitOnCar(this)) {
            Debugg::Log("vc INIT");
            if (ControlsPanelManager::Instance()) Controls::SetControlsByVehicle(VehicleType::None);
            return;
        }
    }
    // A vehicle that already has a controller is left as it is, so calling Drive twice attaches
    // nothing twice.
    if (!VehicleControllerPrefab.Get() || controller.Get()) return;
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) return;
    ChangeSubstrate(false);
    // Reads the field, not the getter, so that only a status found here for the first time is
    // initialised; one already known keeps its state.
    if (!vehStatus.Get()) {
        if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true);
    }
    if (VehicleStatus* status = vehStatus.Get()) {
        // GetOut reverses both the camera setting and the faction.
        status->SetCameraIgnoreCollision();
        if (driver) status->Faction = driver->Faction;
    }
    if (Engine::RigidBody* body = MainRigidbody()) body->SetVelocity(Engine::Vector3::zero);
    Engine::GameObject* taken = pools->GetFromPool(VehicleControllerPrefab.Get());
    VehicleController* attached = taken ? taken->GetComponent<VehicleController>() : nullptr;
    controller = attached;
    if (!attached) return;
    // Showing the simple model again is tied to the controller's return, so it happens on any path
    // that sends the controller back. It undoes the hiding a few lines below.
    pools->AddBeforeReturnEvent(taken, [self = Engine::Ref<DrivableVehicle>(this)](Engine::GameObject*) {
        DrivableVehicle* vehicle = self.Get();
        if (Engine::GameObject* model = vehicle ? vehicle->SimpleModel.Get() : nullptr) model->SetActive(true);
    });
    // The controller is placed under the vehicle before its Init runs, so Init already sees its
    // final parent and position.
    taken->transform()->SetParent(transform(), false);
    taken->transform()->SetLocalPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
    attached->Init(this);
    if (Engine::GameObject* model = SimpleModel.Get()) model->SetActive(false);
    // Sent back only now, so that a controller that could not be taken leaves the NPC's traffic
    // driver in place.
    if (auto* traffic = GetComponentInChildren<Game::Traffic::TrafficDriver>(true)) pools->ReturnToPool(traffic->gameObject());
    // Raised last of the set-up, when listeners can already find the controller attached.
    if (auto* events = QuestEvents()) events->GetIntoVehicleEvent(this);
    AnimateGetInOut = true;
}

// Leaves in two stages. The driver and controller fields are emptied at once, so the vehicle
// counts as undriven, while oldController keeps the controller reachable until its own DeInit
// calls back.
void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (VehicleController* attached = controller.Get()) {
        oldController = attached;
        controller = nullptr;
        // The callback holds a Ref since the vehicle may be gone by the time it runs.
        attached->DeInit([self = Engine::Ref<DrivableVehicle>(this)] {
            DrivableVehicle* vehicle = self.Get();
            if (!vehicle) return;
            vehicle->ChangeSubstrate(true);
            if (VehicleController* old = vehicle->oldController.Get()) {
                // The return triggers the hook from Drive, which shows the simple model again.
                if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(old->gameObject());
            }
            vehicle->oldController = nullptr;
            if (auto* events = QuestEvents()) events->GetOutVehicleEvent(vehicle);
        });
    }
    // A status that was never found is logged and then looked up, so the clean-up below still gets
    // its chance.
    if (!vehStatus.Get()) {
        Engine::Log::Error("Vehicle Status is null: {}", gameObject()->name());
        GetVehicleStatus();
    }
    if (VehicleStatus* status = vehStatus.Get()) {
        status->RemoveCameraIgnoreCollision();
        status->Faction = Game::Character::CharacterController::Faction::NoneFaction;
    }
}

// Puts the vehicle away at once: unlike GetOut it waits for no callback and raises no quest event.
void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    if (VehicleController* attached = controller.Get()) {
        if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(attached->gameObject());
    }
    controller = nullptr;
    // Virtual, so a kind with additional obstacles clears those too.
    RemoveObstacle();
    if (Game::Character::CharacterController::WaterSensor* sensor = WaterSensor.Get()) sensor->Reset();
}

void DrivableVehicle::SetDummyDriver(Game::Vehicle::DummyDriver* driver) {
    // Null is ignored; it does not empty the seat.
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus.Get();
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) return;
    pools->AddBeforeReturnEvent(driver->gameObject(), [self = Engine::Ref<DrivableVehicle>(this)](Engine::GameObject*) {
        DrivableVehicle* vehicle = self.Get();
        if (!vehicle) return;
        vehicle->DummyDriver = nullptr;
        PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
        // The seat is always emptied, but the driver and faction only if this is not the hero's
        // last vehicle. There Drive may just have set the hero's faction, and a reset would wipe
        // it while the NPC is on his way out.
        if (!hub || hub->LastDrivableVehicle.Get() != vehicle) vehicle->ResetDriver();
    });
}

void DrivableVehicle::ApplyDrive(const CarDrive::Input& input, const CarDrive::Forces& forces, float step) {
    Engine::RigidBody* body = MainRigidbody();
    if (!body) return;
    // The drive law is tied to one body and is attached again only when that body changes, which
    // saves the search for wheels on each step. Without a SteeringWheels component it gets an
    // empty wheel list.
    if (drive_.body() != body) {
        const auto* steering = body->GetComponentInChildren<SteeringWheels>(true);
        drive_.Attach(body, steering ? steering->Wheels : std::vector<Engine::Ref<Engine::WheelCollider>>{});
    }
    drive_.Apply(input, MaxSpeed, forces, step);
    // The force is scaled by the step, so 500 at 0.02 s applies 10. Kinds that want no help
    // override ApplyStabilization to do nothing.
    if (forces.StabilizationForce != 0.0f) ApplyStabilization(forces.StabilizationForce * step);
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    if (VehicleStatus* status = GetVehicleStatus()) status->Faction = Game::Character::CharacterController::Faction::NoneFaction;
}

void DrivableVehicle::StopVehicle() {
    // Inactive wheel colliders are braked too, so wheels hidden by ChangeSubstrate are covered.
    for (Engine::WheelCollider* wheel : GetComponentsInChildren<Engine::WheelCollider>(true)) wheel->SetBrakeTorque(BrakeTorqueOnStart);
}

// False means an obstacle already stands and nothing was changed; overrides rely on this to tell a
// new one from an old one.
bool DrivableVehicle::AddObstacle() {
    if (obstacle.Get()) return false;
    auto* added = gameObject()->AddComponent<Engine::NavMeshObstacle>();
    added->SetShape(Engine::NavMeshObstacleShape::Box);
    if (Engine::BoxCollider* box = boxSource.Get()) {
        // The source box in the vehicle's own space.
        const Engine::Transform* source = box->transform();
        // The centre goes from the box's space to world space and from there into the vehicle's,
        // since the box may sit on a child with its own offset and rotation.
        added->SetCenter(transform()->InverseTransformPoint(source->TransformPoint(box->center())));
        // A box of 2 × 1 × 4 under a scale of 0.5 gives an obstacle of 1 × 0.5 × 2.
        added->SetSize(Engine::Vector3::Scale(box->size(), source->lossyScale()));
    }
    added->SetCarving(true);
    // The obstacle carves the navigation mesh while moving as well, not just once it has come to
    // rest.
    added->SetCarveOnlyStationary(false);
    obstacle = added;
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (Engine::NavMeshObstacle* existing = obstacle.Get()) Engine::Destroy(existing);
    // Emptied in every case, so that AddObstacle can put up a new one straight away.
    obstacle = nullptr;
}

void DrivableVehicle::ApplyCenterOfMass(Engine::Transform* newCenterOfMass) {
    Engine::RigidBody* body = MainRigidbody();
    if (body && newCenterOfMass) {
        // The marker's place in the vehicle's own space: its local position when it is a direct child, and
        // still the marker when it sits under a lowered "Points".
        const Engine::Vector3 local = transform()->InverseTransformPoint(newCenterOfMass->position());
        // InverseTransformPoint divides the scale out and this puts it back: in a vehicle scaled
        // by 2, a marker at local (0, −0.5, 0) gives a centre of (0, −1, 0).
        body->SetCenterOfMass(Engine::Vector3::Scale(local, transform()->localScale()));
    }
    // Runs even without a marker, so callers can count on a fresh tensor whenever body and
    // collider exist.
    CalculateInertiaTensor();
}

// Builds the tensor of a box from the size of the status's collider. Without a body or that
// collider the old tensor stays.
void DrivableVehicle::CalculateInertiaTensor() {
    Engine::RigidBody* body = MainRigidbody();
    VehicleStatus* status = GetVehicleStatus();
    Engine::Collider* collider = status ? status->GetComponent<Engine::Collider>() : nullptr;
    if (!body || !collider) return;
    // The collider's extents in the vehicle's own axes.
    Engine::Vector3 size;
    if (auto* box = dynamic_cast<Engine::BoxCollider*>(collider)) {
        size = Engine::Vector3::Scale(box->size(), box->transform()->lossyScale());
    } else {
        size = collider->bounds().size();
    }
    const float m = body->mass() * MagicConstant;
    // With no rotation of its own the tensor's diagonal lies along the body's axes, as the formula
    // below assumes.
    body->SetInertiaTensorRotation(Engine::Quaternion::identity);
    // Each axis takes the squares of the other two sides: for a size of (2, 1, 4) and m = 1 the
    // values are 17, 20 and 5, so the long z axis is the easiest to roll about.
    body->SetInertiaTensor({m * (size.y * size.y + size.z * size.z), m * (size.x * size.x + size.z * size.z),
                            m * (size.x * size.x + size.y * size.y)});
    // Any spin is lost here, which matters to callers that recompute the tensor while the vehicle
    // is moving.
    body->SetAngularVelocity(Engine::Vector3::zero);
}

// Swaps between wheels and the substitute collider so that exactly one is active. A vehicle that
// lacks either is left untouched, as switching off its only support would drop it.
void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    Engine::GameObject* wheels = Wheels.Get();
    Engine::GameObject* substrate = VehicleSubstrateColider.Get();
    if (!wheels || !substrate) return;
    wheels->SetActive(!isSubstrate);
    substrate->SetActive(isSubstrate);
}

// Shows the simple model directly, without a controller having to go back to the pool.
void DrivableVehicle::exitVehicle_R() {
    if (Engine::GameObject* model = SimpleModel.Get()) model->SetActive(true);
}

}  // namespace Game::Vehicle
