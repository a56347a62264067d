/*
 * Builds a helicopter, a tank and two walking mechs with their controllers, guns and animators,
 * and registers each as a named template. A vehicle's builder puts the rigid body and the drivable
 * component on the root, draws the model from Kit() parts and stores moving pivots and muzzles in
 * the vehicle's fields; AddHealth, AddVehiclePoints and AddWaterSensor then finish it. The root's
 * layer has to be set before that, since health and water sensor copy it. Guns and controllers are
 * fetched by template name, and the animation clips find model parts by path, so those strings
 * must agree.
 */
#include "content/templates/vehicles/HeavyVehicles.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/weapons/ProjectileTemplates.h"

#include "game/combat/weapons/RangeWeaponProjectile.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/DrivableHelicopter.h"
#include "game/vehicles/DrivableMech.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/controllers/HelicopterGunController.h"
#include "game/vehicles/controllers/MechAnimationController.h"
#include "game/vehicles/controllers/MechController.h"
#include "game/vehicles/controllers/MechGunController.h"
#include "game/vehicles/controllers/TankController.h"
#include "game/vehicles/controllers/TankGunController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

using Game::Character::CharacterController::WaterSensor;

namespace Content::Vehicles {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Models::ModelBuilder;
using Models::PartShape;

// One palette shared by the vehicles here, built on the first call and kept. The .material of a
// part refers to these names, so renaming an entry means changing the parts that use it.
const ModelBuilder& Kit() {
    static const ModelBuilder kit({{"Olive", {0.30f, 0.36f, 0.22f, 1}},
                                   {"DarkOlive", {0.20f, 0.24f, 0.15f, 1}},
                                   {"Steel", {0.35f, 0.37f, 0.40f, 1}},
                                   {"Dark", {0.08f, 0.08f, 0.09f, 1}},
                                   {"Glass", {0.12f, 0.20f, 0.28f, 1}},
                                   {"Navy", {0.16f, 0.22f, 0.34f, 1}},
                                   {"Signal", {0.90f, 0.55f, 0.10f, 1}},
                                   {"MechPaint", {0.55f, 0.55f, 0.60f, 1}}});
    return kit;
}

GameObject* Point(GameObject* parent, const std::string& name, const Vector3& at, const Vector3& euler = Vector3::zero) {
    return ModelBuilder::AddPoint(parent, name, at, euler);
}

// The health box of a vehicle with its smoke and blast, on its own child "Collider".
Game::Vehicle::VehicleStatus* AddHealth(GameObject& root, const Vector3& centre, const Vector3& size, float health) {
    // The child takes the root's layer at this moment; a layer set on the root later would not
    // reach it. The child stays at the root's origin, so centre is in the vehicle's own space.
    GameObject* collider = GameObject::Create("Collider", root.transform());
    collider->SetLayer(root.layer());
    auto* box = collider->AddComponent<Engine::BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    auto* status = collider->AddComponent<Game::Vehicle::VehicleStatus>();
    status->Health.Setup(health, health);
    // The smoke rises from the middle of the box's top: the helicopter's centre 1.45 and height
    // 1.9 give 1.45 + 0.95 = 2.4.
    status->SmokePoint = Point(collider, "SmokePoint", centre + Vector3(0, size.y * 0.5f, 0));
    status->CarSmokes = {{Game::Vehicle::SmokeState::Low, Engine::Templates::Get("CarSmokeLow")},
                         {Game::Vehicle::SmokeState::Medium, Engine::Templates::Get("CarSmokeMedium")},
                         {Game::Vehicle::SmokeState::Critical, Engine::Templates::Get("CarSmokeCritical")}};
    status->Explosion = Engine::Templates::Get("CarExplosion");
    return status;
}

void AddWaterSensor(Game::Vehicle::DrivableVehicle* vehicle, float height) {
    // height is where the vehicle counts as touching water, give or take the probe's radius of
    // 0.3: the tank passes 1.2, so its sphere spans 0.9 to 1.5 above the root.
    GameObject* water = GameObject::Create("WaterSensor", vehicle->transform());
    water->SetLayer(vehicle->gameObject()->layer());
    water->transform()->SetLocalPosition({0, height, 0});
    auto* probe = water->AddComponent<Engine::SphereCollider>();
    probe->SetRadius(0.3f);
    probe->SetIsTrigger(true);
    vehicle->WaterSensor = water->AddComponent<WaterSensor>();
}

// Entry points left and right (0, 1), the forced exit, carjack and dead-driver points, the seat and the jump out.
void AddVehiclePoints(Game::Vehicle::DrivableVehicle* vehicle, float halfWidth, float seatHeight, const Vector3& com) {
    // Call it once per vehicle: the entry points are appended and then used by index, so a second
    // call would leave the new ones behind the old. Example for the tank with a half width of 1.9:
    // the entries lie at x -1.9 and 1.9, the forced exit at -2.3, the jump out at -2.9, and the
    // exit distances are 2.3.
    GameObject* points = Point(vehicle->gameObject(), "Points", Vector3::zero);
    vehicle->VehiclePoints.CenterOfMass = Point(points, "COM", com)->transform();
    vehicle->VehiclePoints.TrafficDriverPosition = Point(points, "Seat", {0, seatHeight, 0.5f})->transform();
    // The order of this list is the index order in EnterFromPositions, so new points belong at the
    // end. The first std::pair fixes the element type for the bare braces after it.
    for (auto [name, x] : {std::pair{"EnterLeft", -halfWidth}, {"EnterRight", halfWidth}, {"ForcedExit", -halfWidth - 0.4f},
                           {"Carjack", -halfWidth}, {"DeadDriverExit", -halfWidth}})
        vehicle->VehiclePoints.EnterFromPositions.emplace_back(Point(points, name, {x, 0.1f, 0.4f})->transform());
    vehicle->VehiclePoints.JumpOutPosition = Point(points, "JumpOut", {-halfWidth - 1.0f, 0.1f, 0})->transform();
    vehicle->ExitLeftMinDistance = vehicle->ExitRightMinDistance = halfWidth + 0.4f;
}

// Nothing starts playing here. A null clip leaves the source empty, for a controller that supplies
// the sound itself.
Engine::AudioSource* LoopSource(GameObject* object, const char* clip, float spatial) {
    auto* audio = object->AddComponent<Engine::AudioSource>();
    audio->SetPlayOnAwake(false);
    audio->SetLoop(true);
    audio->SetSpatialBlend(spatial);
    if (clip) audio->SetClip(Audio::SoundLibrary::Get(clip));
    return audio;
}

// A vehicle gun of kind T: endless ammunition in a cartridge of `cartridge`, `delay` between shots.
template <typename T = Game::Weapons::RangedWeapon>
T* Gun(GameObject& root, int cartridge, float delay, float recharge, float damage, const char* sound) {
    // Only the kind of component differs between guns; the type T must offer the fields of
    // RangedWeapon set below. The range of 250 is common to them, launchers included.
    auto* gun = root.AddComponent<T>();
    gun->IsFiniteAmmo = false;
    gun->AmmoCartridgeCapacity = cartridge;
    gun->AttackDelay = delay;
    gun->RechargeDelay = recharge;
    gun->AttackDistance = 250.0f;
    gun->Damage = damage;
    gun->SoundAttack = Audio::SoundLibrary::Get(sound);
    return gun;
}

// A launcher of rockets that fly at `speed` and blow up where they hit; `damage` is a direct hit's.
void Launcher(GameObject& root, float delay, float recharge, float damage, float speed) {
    // With a cartridge of one, each rocket empties it, so the recharge time counts after every
    // shot and not just the delay.
    auto* launcher = Gun<Game::Weapons::RangeWeaponProjectile>(root, 1, delay, recharge, damage, "CarBlast");
    launcher->ShotSfx = Game::Weapons::ShotSFXType::Gun;
    launcher->Projectile = Engine::Templates::Get(Weapons::ProjectileTemplates::kRocket);
    launcher->ProjectileSpeedRate = speed;
}

// --- helicopter ------------------------------------------------------------------------------------------------------

std::shared_ptr<Engine::AnimatorController> CabinController() {
    // Built on the first call and shared by each cabin that asks for it, so a change made to it at
    // run time would show on all of them.
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>("HeliCabin");
        c->AddParameter(Game::Vehicle::HelicopterSpecific::EnterAnimatorBool, Engine::AnimatorControllerParameterType::Bool);
        c->AddParameter(Game::Vehicle::HelicopterSpecific::OpenCabineTrigger, Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Closed");
        auto clip = std::make_shared<Engine::AnimationClip>("CabinOpen");
        const Engine::Quaternion shut = Engine::Quaternion::identity, open = Engine::Quaternion::Euler(0, 0, -70);
        // Opens in 0.5, stays open until 1.5 and is shut again at 2.0, the same length as
        // GetOutAnimationTime in BuildHeliParts. The path "Door" is relative to the object with
        // the animator, so it must match the part's name there.
        clip->SetRotationKeys(Engine::BoneTarget::Path("Door"), {{0.0f, shut}, {0.5f, open}, {1.5f, open}, {2.0f, shut}});
        // No condition is set on the way back: the state falls back to "Closed" by its exit time,
        // so one trigger gives one full opening and closing.
        layer.AddState("Open", clip).AddTransition("Closed").hasExitTime = true;
        layer.AddAnyStateTransition("Open").AddCondition(Engine::AnimatorConditionMode::If,
                                                         Game::Vehicle::HelicopterSpecific::OpenCabineTrigger);
        return c;
    }();
    return controller;
}

// The door belongs to this template and not to the helicopter's own model, since the cabin
// animator sits here and reaches the door as its direct child.
void BuildHeliParts(GameObject& root) {
    auto* parts = root.AddComponent<Game::Vehicle::HelicopterSpecific>();
    parts->Name = Game::Vehicle::VehicleList::Helicopter;
    parts->MaxLength = 6.0f;
    parts->MaxHeight = 3.0f;
    parts->MaxWidth = 3.0f;
    parts->GetOutAnimationTime = 2.0f;
    parts->PlayerDriverStatusPosition = {0, 1.0f, 1.2f};
    // The fuselage is 2.1 wide, so its left side is at x -1.05; the door at -1.12 stands just
    // outside it and does not sink into the hull.
    Kit().AddPart(&root, {.name = "Door", .shape = PartShape::Box, .position = {-1.12f, 1.3f, 1.0f}, .size = {0.05f, 1.0f, 1.2f},
                          .material = "Glass"});
    auto* cabin = root.AddComponent<Engine::Animator>();
    cabin->SetRuntimeAnimatorController(CabinController());
    parts->CabinAnimator = cabin;
}

void BuildHeliController(GameObject& root) {
    auto* controller = root.AddComponent<Game::Vehicle::HelicopterController>();
    controller->GroundLayerMask.value = ProjectSettings::LayerMaskOf(
        {"Terrain", "SimpleStaticObject", "ComplexStaticObject", "BigDynamic", "Default"});
    controller->ConfigName = "Helicopter";
    // Empty source: no clip is given here. The looping rotor sound is a separate source that
    // BuildHelicopter puts on the main rotor.
    controller->EngineAudioSource = LoopSource(&root, nullptr, 0.6f);
}

// Holds no weapon itself, just the two weapon templates by name; the points they fire from are set
// on the vehicle in BuildHelicopter.
void BuildHeliGun(GameObject& root) {
    root.AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    auto* guns = root.AddComponent<Game::Vehicle::HelicopterGunController>();
    guns->MinigunPrefab = Engine::Templates::Get("Heli_Minigun");
    guns->LauncherPrefab = Engine::Templates::Get("Heli_Rockets");
}

void BuildHelicopter(GameObject& root) {
    // Comes first because AddHealth and AddWaterSensor copy the root's layer to their own children
    // at the end.
    root.SetLayer(ProjectSettings::Layer("BigDynamic"));
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetMass(2500.0f);
    body->SetAngularDrag(2.0f);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    auto* heli = root.AddComponent<Game::Vehicle::DrivableHelicopter>();
    heli->VehicleControllerPrefab = Engine::Templates::Get("HeliController");
    // This field takes the component, not the object, so "HeliParts" has to be registered and
    // carry a HelicopterSpecific, or the lookup has nothing to give.
    heli->VehicleSpecificPrefab = Engine::Templates::Get("HeliParts")->GetComponent<Game::Vehicle::HelicopterSpecific>();
    heli->GunController = Engine::Templates::Get("HeliGun");
    heli->MaxSpeed = 180.0f;

    const ModelBuilder& kit = Kit();
    GameObject* model = GameObject::Create("Body", root.transform());
    heli->SimpleModel = nullptr;
    kit.AddPart(model, {.name = "Fuselage", .shape = PartShape::RoundedBox, .position = {0, 1.45f, 0.4f}, .size = {2.1f, 1.9f, 4.6f},
                        .material = "Navy", .radius = 0.5f});
    kit.AddPart(model, {.name = "Canopy", .shape = PartShape::Wedge, .position = {0, 1.6f, 2.55f}, .size = {1.8f, 1.3f, 1.3f},
                        .material = "Glass", .topFront = 1.0f});
    // The boom reaches from z -5.9 to -1.3 and the fuselage from -1.9 to 2.7, so the two overlap
    // by 0.6 and leave no gap.
    kit.AddPart(model, {.name = "TailBoom", .shape = PartShape::Box, .position = {0, 1.85f, -3.6f}, .size = {0.45f, 0.45f, 4.6f},
                        .material = "Navy"});
    kit.AddPart(model, {.name = "Fin", .shape = PartShape::Wedge, .position = {0, 2.5f, -5.7f}, .size = {0.12f, 1.3f, 0.9f},
                        .material = "Navy", .topBack = 0.3f});
    kit.AddPart(model, {.name = "Mast", .shape = PartShape::Cylinder, .position = {0, 2.55f, 0.3f}, .size = {0.3f, 0.4f, 0.3f},
                        .material = "Steel"});
    // Builds both sides by multiplying x with -1 and 1. The rocket pod is a cylinder laid along z:
    // 1.4 long around 0.6, it ends at 1.3, just behind the rocket points at 1.35 set further down.
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(model, {.name = "Skid", .shape = PartShape::Box, .position = {side * 0.95f, 0.06f, 0.4f}, .size = {0.12f, 0.12f, 3.8f},
                            .material = "Dark"});
        kit.AddPart(model, {.name = "Strut", .shape = PartShape::Box, .position = {side * 0.9f, 0.3f, 0.4f}, .size = {0.08f, 0.5f, 0.08f},
                            .material = "Dark"});
        kit.AddPart(model, {.name = "Wing", .shape = PartShape::Box, .position = {side * 1.35f, 1.0f, 0.6f}, .size = {0.9f, 0.08f, 0.7f},
                            .material = "Navy"});
        kit.AddPart(model, {.name = "RocketPod", .shape = PartShape::Cylinder, .position = {side * 1.55f, 0.82f, 0.6f},
                            .size = {0.34f, 1.4f, 0.34f}, .euler = {90, 0, 0}, .material = "Steel"});
    }
    kit.AddPart(model, {.name = "Minigun", .shape = PartShape::Cylinder, .position = {0, 0.45f, 2.7f}, .size = {0.16f, 0.9f, 0.16f},
                        .euler = {90, 0, 0}, .material = "Dark"});

    // The rotors turn about their own up (main) and right (tail) axes.
    GameObject* big = Point(&root, "BigBlade", {0, 2.8f, 0.3f});
    // Two bars crossed through the pivot make a rotor of four blades. They have no position of
    // their own, so turning the pivot turns them about their middle.
    for (float yaw : {0.0f, 90.0f})
        kit.AddPart(big, {.name = "Blade", .shape = PartShape::Box, .size = {11.0f, 0.05f, 0.32f}, .euler = {0, yaw, 0}, .material = "Dark"});
    heli->BigBlade = big->transform();
    GameObject* small = Point(&root, "SmallBlade", {0.3f, 2.1f, -5.8f});
    // The same cross for the tail rotor, but thin along x, so the blades spin in the upright plane
    // beside the fin.
    for (float roll : {0.0f, 90.0f})
        kit.AddPart(small, {.name = "Blade", .shape = PartShape::Box, .size = {0.04f, 1.6f, 0.16f}, .euler = {roll, 0, 0}, .material = "Dark"});
    heli->SmallBlade = small->transform();
    // Sits on the rotor's pivot and is fully spatial, so the sound comes from above the cabin. It
    // has a clip but does not start by itself.
    LoopSource(big, "EngineLoop", 1.0f);

    // The minigun's barrel ends at z 2.7 + 0.45 = 3.15; the point lies just past it, so shots
    // begin outside the model. Move both together.
    heli->MinigunPoint = Point(&root, "MinigunPoint", {0, 0.45f, 3.2f})->transform();
    heli->RocketsPoints = {Point(&root, "RocketPointLeft", {-1.55f, 0.82f, 1.35f})->transform(),
                           Point(&root, "RocketPointRight", {1.55f, 0.82f, 1.35f})->transform()};
    GameObject* obstacles = GameObject::Create("AdditionalObstacles", root.transform());
    // The markers below carry no collider and the object stays inactive: it merely holds positions
    // for the vehicle to read.
    obstacles->SetActive(false);
    // The tail sticks out past the body's obstacle.
    Point(obstacles, "Tail", {0, 1.8f, -4.0f});
    heli->AdditionalObstacles = obstacles;

    // The box has the fuselage's width and height, but is longer, from z -3.85 to 2.65. It takes
    // in part of the boom and stops before the fin and the tail rotor.
    AddHealth(root, {0, 1.45f, -0.6f}, {2.1f, 1.9f, 6.5f}, 1500.0f);
    AddVehiclePoints(heli, 1.5f, 1.0f, {0, 1.2f, 0.2f});
    AddWaterSensor(heli, 0.6f);
}

// --- tank ------------------------------------------------------------------------------------------------------------

constexpr int kTankWheelsPerRow = 5;
// kTankWheelX is half the distance between the two tracks, used for tracks, fenders and wheels
// alike, so changing it moves the whole running gear.
constexpr float kTankWheelRadius = 0.42f, kTankWheelX = 1.35f, kTankWheelTravel = 0.25f;

void BuildTankController(GameObject& root) {
    auto* controller = root.AddComponent<Game::Vehicle::TankController>();
    controller->ConfigName = "Tank";
    controller->EngineTorque = 1400.0f;
    controller->BrakeTorque = 1800.0f;
    controller->SteerTorque = 1.2f;
    // Full pull at 0, falling in a straight line to 0.4 at 120; halfway, at 60, the curve gives
    // 0.7.
    controller->EngineTorqueCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 120.0f, 0.4f);
    controller->EngineAudioSource = LoopSource(&root, nullptr, 0.6f);
    controller->EngineRunningAudioSource = LoopSource(&root, nullptr, 0.6f);
    // The running source above is left without a clip; the loop is handed over in this separate
    // field instead.
    controller->EngineRunningAudioClip = Audio::SoundLibrary::Get("EngineLoop");
    // The tank borrows the smoke templates that AddHealth uses for damage, so a new look for that
    // smoke also changes wheel slip and exhaust.
    controller->WheelSlipPrefab = Engine::Templates::Get("CarSmokeLow");
    controller->NormalExhaustGas = Engine::Templates::Get("CarSmokeLow");
    controller->HeavyExhaustGas = Engine::Templates::Get("CarSmokeMedium");
}

void BuildTankGun(GameObject& root) {
    auto* gun = root.AddComponent<Game::Vehicle::TankGunController>();
    gun->LauncherPrefab = Engine::Templates::Get("Tank_Cannon");
    // A velocity change on the turret: a small one already rocks the whole tank.
    gun->FirekickForce = 2;
    // These figures belong with the tower built in BuildTank, which has a mass of 600 and an
    // angular drag of 4; changing either there changes how fast the turret swings.
    gun->RotationTorque = 1500;
    gun->MaximumAngularVelocity = 1.2f;
}

void BuildTank(GameObject& root) {
    const int bigDynamic = ProjectSettings::Layer("BigDynamic");
    root.SetLayer(bigDynamic);
    auto* hull = root.AddComponent<Engine::RigidBody>();
    hull->SetMass(4000.0f);
    hull->SetAngularDrag(1.5f);
    // The same point goes to AddVehiclePoints at the end of this builder as the COM marker; keep
    // the two equal.
    hull->SetCenterOfMass({0, 0.6f, 0});
    auto* tank = root.AddComponent<Game::Vehicle::DrivableTank>();
    tank->VehicleControllerPrefab = Engine::Templates::Get("TankController");
    tank->GunController = Engine::Templates::Get("TankGun");
    tank->MaxSpeed = 60.0f;

    const ModelBuilder& kit = Kit();
    GameObject* model = GameObject::Create("Body", root.transform());
    kit.AddPart(model, {.name = "Hull", .shape = PartShape::Wedge, .position = {0, 1.15f, 0}, .size = {2.6f, 0.9f, 6.4f},
                        .material = "Olive", .topFront = 1.0f, .topBack = 0.3f});
    kit.AddPart(model, {.name = "Belly", .shape = PartShape::Box, .position = {0, 0.6f, 0}, .size = {2.2f, 0.3f, 5.6f}, .material = "DarkOlive"});
    for (float side : {-1.0f, 1.0f}) {
        // The drawn track is a single body from y 0.025 to 1.075 and does not move. Its renderer
        // is stored on the tank's matching side right after.
        GameObject* track = kit.AddPart(model, {.name = side < 0 ? "TrackLeft" : "TrackRight", .shape = PartShape::RoundedBox,
                                                .position = {side * kTankWheelX, 0.55f, 0}, .size = {0.6f, 1.05f, 6.6f},
                                                .material = "Dark", .radius = 0.35f});
        (side < 0 ? tank->TrackObjectLeft : tank->TrackObjectRight) = track->GetComponent<Engine::Renderer>();
        kit.AddPart(model, {.name = "Fender", .shape = PartShape::Box, .position = {side * kTankWheelX, 1.12f, 0}, .size = {0.7f, 0.06f, 6.8f},
                            .material = "Olive"});
    }

    GameObject* wheels = GameObject::Create("Wheels", root.transform());
    const int tire = ProjectSettings::Layer("Tire");
    // Wheel colliders and drawn wheels live under different parents, "Wheels" and "Body". Both
    // lists are filled in the same pass, so entry i of one belongs to entry i of the other; keep
    // adding them in pairs.
    for (float side : {-1.0f, 1.0f}) {
        auto& colliders = side < 0 ? tank->WheelCollidersLeft : tank->WheelCollidersRight;
        auto& shown = side < 0 ? tank->WheelTransformLeft : tank->WheelTransformsRight;
        for (int i = 0; i < kTankWheelsPerRow; ++i) {
            // Spreads the wheels evenly from front to back: i from 0 to 4 gives z 2.4, 1.2, 0,
            // -1.2 and -2.4. The divisor is one less than the count, so a row needs at least two
            // wheels.
            const float z = 2.4f - 4.8f * static_cast<float>(i) / static_cast<float>(kTankWheelsPerRow - 1);
            GameObject* wheelObject = GameObject::Create((side < 0 ? "WheelL" : "WheelR") + std::to_string(i), wheels->transform());
            wheelObject->SetLayer(tire);
            // The collider's centre is raised by half the suspension travel, to 0.42 + 0.125 =
            // 0.545. At half travel the wheel's centre then hangs at 0.42, its own radius, and its
            // rim touches the root's ground level.
            wheelObject->transform()->SetLocalPosition({side * kTankWheelX, kTankWheelRadius + kTankWheelTravel * 0.5f, z});
            auto* wheel = wheelObject->AddComponent<Engine::WheelCollider>();
            wheel->SetRadius(kTankWheelRadius);
            wheel->SetSuspensionDistance(kTankWheelTravel);
            wheel->SetMass(80.0f);
            colliders.emplace_back(wheel);
            // The drawn wheel is pushed out to x 1.67, because the track's outer face lies at 1.65
            // and would hide a wheel placed at the collider's x.
            GameObject* drawn = kit.AddPart(model, {.name = "RoadWheel", .shape = PartShape::Cylinder,
                                                     .position = {side * (kTankWheelX + 0.32f), kTankWheelRadius + 0.05f, z},
                                                     .size = {0.7f, 0.12f, 0.7f}, .euler = {0, 0, 90}, .material = "Steel"});
            shown.emplace_back(drawn->transform());
        }
        auto& gears = side < 0 ? tank->UselessGearTransformsLeft : tank->UselessGearTransformsRight;
        // One gear at each end of the track. The gears have no collider and are listed apart from
        // the road wheels.
        for (float z : {3.05f, -3.05f}) {
            // An empty pivot holds the disc and the tooth, so the vehicle can turn this one
            // transform without undoing the disc's own 90 degree tilt.
            GameObject* gear = Point(model, "Gear", {side * (kTankWheelX + 0.34f), 0.75f, z});
            kit.AddPart(gear, {.name = "Sprocket", .shape = PartShape::Cylinder, .size = {0.55f, 0.14f, 0.55f}, .euler = {0, 0, 90},
                               .material = "Steel"});
            // At 0.6 the bar is longer than the disc's 0.55 diameter, so its ends show past the
            // rim and make the turning visible.
            kit.AddPart(gear, {.name = "Tooth", .shape = PartShape::Box, .size = {0.16f, 0.6f, 0.1f}, .material = "Dark"});
            gears.emplace_back(gear->transform());
        }
    }

    // The turret turns on its own body, hinged to the hull.
    GameObject* tower = GameObject::Create("Tower", root.transform());
    tower->SetLayer(bigDynamic);
    // The turret, 0.7 high around 1.9, begins at 1.55, slightly below the hull's top at 1.6, so no
    // slit shows between them.
    tower->transform()->SetLocalPosition({0, 1.9f, -0.3f});
    kit.AddPart(tower, {.name = "Turret", .shape = PartShape::Wedge, .size = {2.1f, 0.7f, 2.8f}, .material = "Olive",
                        .topFront = 0.7f, .topBack = 0.2f});
    kit.AddPart(tower, {.name = "Hatch", .shape = PartShape::Cylinder, .position = {0.4f, 0.4f, -0.4f}, .size = {0.6f, 0.12f, 0.6f},
                        .material = "DarkOlive"});
    // The collider is on the same object as the tower's rigid body, so it belongs to the turret
    // and not to the hull.
    auto* towerBox = tower->AddComponent<Engine::BoxCollider>();
    towerBox->SetSize({2.0f, 0.7f, 2.7f});
    auto* towerBody = tower->AddComponent<Engine::RigidBody>();
    towerBody->SetMass(600.0f);
    towerBody->SetAngularDrag(4.0f);
    // Leaves the tower free to turn about the vertical, with no angle limits set here. It needs
    // the hull's body created at the top of the builder; the link carries the tower along with the
    // tank.
    auto* hinge = tower->AddComponent<Engine::HingeJoint>();
    hinge->SetAxis(Vector3::up);
    hinge->SetConnectedBody(hull);
    tank->Tower = tower;
    // This pivot sits at the front of the turret, and barrel, muzzle brake and exit point hang
    // below it, so tilting it raises the whole gun. The barrel is 3.0 long around 1.5, so it
    // starts exactly at the pivot.
    GameObject* barrel = Point(tower, "MainGun", {0, 0.1f, 1.35f});
    kit.AddPart(barrel, {.name = "Barrel", .shape = PartShape::Cylinder, .position = {0, 0, 1.5f}, .size = {0.2f, 3.0f, 0.2f},
                         .euler = {90, 0, 0}, .material = "DarkOlive"});
    kit.AddPart(barrel, {.name = "Brake", .shape = PartShape::Cylinder, .position = {0, 0, 3.0f}, .size = {0.3f, 0.3f, 0.3f},
                         .euler = {90, 0, 0}, .material = "Dark"});
    tank->MainGun = barrel;
    // The muzzle brake ends at 3.15, so the shot leaves just in front of it.
    tank->MainGunOut = Point(barrel, "MainGunOut", {0, 0, 3.2f});
    tank->ExhaustGasPoint = Point(&root, "Exhaust", {0.8f, 1.4f, -3.2f});

    // The box spans y 0.5 to 1.6: its underside stays clear of the ground for the wheels to carry
    // the tank, and its top ends near where the tower's own box begins.
    AddHealth(root, {0, 1.05f, 0}, {3.2f, 1.1f, 6.6f}, 4000.0f);
    AddVehiclePoints(tank, 1.9f, 1.6f, {0, 0.6f, 0});
    AddWaterSensor(tank, 1.2f);
}

// --- mech ------------------------------------------------------------------------------------------------------------

// A leg of a walking mech: its path below the mech and where in the step cycle it starts (0 … 1).
struct Leg {
    // The path runs from the object with the animator and has to match the leg names the mech's
    // builder gives; a renamed leg would no longer be reached.
    const char* path;
    float phase;
};
// Half a cycle apart, so one leg swings forward while the other swings back.
constexpr Leg kBigfootLegs[] = {{"Model/LegLeft", 0.0f}, {"Model/LegRight", 0.5f}};
using Legs = std::span<const Leg>;

// Each leg swinging forward and back over one step cycle, each at its own phase.
void LegSwing(Engine::AnimationClip& clip, float length, float angle, Legs legs) {
    for (auto [leg, phase] : legs) {
        std::vector<Engine::QuaternionKey> keys;
        // Five keys at the quarters of the cycle. With phase 0 the sine gives 0, 1, 0, -1, 0, with
        // phase 0.5 it gives 0, -1, 0, 1, 0. First and last key agree, so the clip can loop
        // without a jerk; a negative angle reverses the swing.
        for (int i = 0; i <= 4; ++i) {
            const float t = length * static_cast<float>(i) / 4.0f;
            const float s = std::sin((static_cast<float>(i) / 4.0f + phase) * 6.2831853f);
            keys.push_back({t, Engine::Quaternion::Euler(angle * s, 0, 0)});
        }
        clip.SetRotationKeys(Engine::BoneTarget::Path(leg), keys);
    }
}

// perSecond is really the distance covered by one loop; it equals a speed because both the motion
// and the leg cycle last 1.0. Changing one length means changing the other, or the feet and the
// body drift apart.
std::shared_ptr<Engine::AnimationClip> Walk(const char* name, const Vector3& perSecond, float legAngle, Legs legs = kBigfootLegs) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetIsLooping(true);
    clip->SetRootMotionKeys({{0.0f, Vector3::zero}, {1.0f, perSecond}});
    LegSwing(*clip, 1.0f, legAngle, legs);
    return clip;
}

// Plays once unless the caller makes it loop, as Spin does. The position keys stay at zero so the
// mech turns on the spot, and the legs take one step cycle over the whole turn whatever its
// length.
std::shared_ptr<Engine::AnimationClip> Turn(const char* name, float degrees, float seconds, Legs legs = kBigfootLegs) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetRootMotionKeys({{0.0f, Vector3::zero}, {seconds, Vector3::zero}},
                            {{0.0f, Engine::Quaternion::identity}, {seconds, Engine::Quaternion::Euler(0, degrees, 0)}});
    LegSwing(*clip, seconds, 12.0f, legs);
    return clip;
}

// Shifts the "Model" child up or down below the root, so the root and its colliders stay where
// they are. With from equal to to it holds a fixed height.
std::shared_ptr<Engine::AnimationClip> Pose(const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetPositionKeys(Engine::BoneTarget::Path("Model"), {{0.0f, {0, from, 0}}, {seconds, {0, to, 0}}});
    return clip;
}

using MechParameters = Game::Mech::MechAnimationController;

// What every mech animator has: the eight parameters and its sit, stand-up, idle and sit-down states ("Model"
// lowered by `sitDrop` while it sits). Returns the layer for the kind's own states.
Engine::AnimatorControllerLayer& MechLayer(Engine::AnimatorController& c, float sitDrop) {
    using Mode = Engine::AnimatorConditionMode;
    using A = MechParameters;
    // These names come from MechAnimationController, so the states here and the code that sets the
    // parameters use the same strings.
    for (const char* name : {A::ForwardParameter, A::TurnParameter}) c.AddParameter(name, Engine::AnimatorControllerParameterType::Float);
    for (const char* name : {A::UpTrigger, A::DownTrigger, A::Right90Trigger, A::Left90Trigger, A::Turn180Trigger})
        c.AddParameter(name, Engine::AnimatorControllerParameterType::Trigger);
    c.AddParameter(A::MakeShootBool, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = c.AddLayer("Base Layer");
    // The first pose keeps the model at -sitDrop, the height at which the builders place "Model"
    // (-0.8 and -0.5). If they differed, the mech would jump when the animator takes over.
    layer.AddState("Sit", Pose("Sit", -sitDrop, -sitDrop, 0.1f));
    auto& up = layer.AddState("StandUp", Pose("StandUp", -sitDrop, 0.0f, 1.2f));
    layer.AddState("Idle", Pose("Idle", 0.0f, 0.0f, 1.0f));
    auto& down = layer.AddState("SitDown", Pose("SitDown", 0.0f, -sitDrop, 1.2f));
    // Sitting down and standing up can start from any state, even in the middle of a step or a
    // turn, so the states added later need no transitions of their own for it.
    layer.AddAnyStateTransition("SitDown").AddCondition(Mode::If, A::DownTrigger).duration = 0.1f;
    layer.AddAnyStateTransition("StandUp").AddCondition(Mode::If, A::UpTrigger).duration = 0.1f;
    auto& afterUp = up.AddTransition("Idle");
    // There is no condition: exitTime 1.0 lets the whole clip finish before the mech is idle. The
    // way from "SitDown" to "Sit" works alike.
    afterUp.hasExitTime = true;
    afterUp.exitTime = 1.0f;
    auto& afterDown = down.AddTransition("Sit");
    afterDown.hasExitTime = true;
    afterDown.exitTime = 1.0f;
    return layer;
}

// A state entered from "Idle" while a float parameter is past a threshold (above a positive one, below a
// negative one) and left when it is back.
struct Move {
    const char* state;
    const char* parameter;
    // The sign picks the direction: 0.1 means above 0.1, -0.1 means below -0.1. Zero falls on the
    // "below" side.
    float threshold;
    std::shared_ptr<Engine::AnimationClip> clip;
};

// The name must be one that was added already, since the index found is used without a check.
Engine::AnimatorState& StateOf(Engine::AnimatorControllerLayer& layer, const char* name) {
    return layer.states[static_cast<std::size_t>(layer.FindState(name))];
}

// Needs the "Idle" state, so MechLayer has to run first. Moves are linked to "Idle" and not to
// each other: going from walking to strafing passes through it.
void AddMoves(Engine::AnimatorControllerLayer& layer, std::initializer_list<Move> moves) {
    using Mode = Engine::AnimatorConditionMode;
    Engine::AnimatorState& idle = StateOf(layer, "Idle");
    for (const Move& m : moves) {
        auto& state = layer.AddState(m.state, m.clip);
        const bool above = m.threshold > 0.0f;
        // Entering and leaving use the same threshold with opposite tests. For 0.1 the walk starts
        // above 0.1 and ends below it; exactly at 0.1 neither test holds and the current state
        // stays.
        idle.AddTransition(m.state).AddCondition(above ? Mode::Greater : Mode::Less, m.parameter, m.threshold).duration = 0.2f;
        state.AddTransition("Idle").AddCondition(above ? Mode::Less : Mode::Greater, m.parameter, m.threshold).duration = 0.2f;
    }
}

std::shared_ptr<Engine::AnimatorController> MechController() {
    static const auto controller = [] {
        using Mode = Engine::AnimatorConditionMode;
        using A = MechParameters;
        auto c = std::make_shared<Engine::AnimatorController>("MechBigfoot");
        // 0.8 is the depth at which BuildMech places "Model"; change both together.
        auto& layer = MechLayer(*c, 0.8f);
        const float speed = HeavyVehicles::MechWalkSpeed;
        // The speeds are baked into the clips as root motion: backwards goes at half the walking
        // speed, sideways at 0.6 of it. The negative leg angle makes the legs swing the other way
        // when backing.
        AddMoves(layer, {{"Walk", A::ForwardParameter, 0.1f, Walk("Walk", {0, 0, speed}, 25.0f)},
                         {"WalkBack", A::ForwardParameter, -0.1f, Walk("WalkBack", {0, 0, -speed * 0.5f}, -18.0f)},
                         {"Strafe", A::TurnParameter, 0.5f, Walk("Strafe", {speed * 0.6f, 0, 0}, 15.0f)},
                         {"StrafeLeft", A::TurnParameter, -0.5f, Walk("StrafeLeft", {-speed * 0.6f, 0, 0}, 15.0f)}});
        // These references are used while more states are added below, which relies on AddState
        // leaving existing states where they are.
        Engine::AnimatorState& idle = StateOf(layer, "Idle");
        Engine::AnimatorState& walk = StateOf(layer, "Walk");
        Engine::AnimatorState& back = StateOf(layer, "WalkBack");
        auto& shoot = layer.AddState("Shoot", Pose("Shoot", -0.15f, -0.15f, 0.5f));
        // Shooting is entered from "Idle" alone, so a walking mech has to come to rest before it
        // takes the lowered firing pose.
        idle.AddTransition("Shoot").AddCondition(Mode::If, A::MakeShootBool).duration = 0.15f;
        shoot.AddTransition("Idle").AddCondition(Mode::IfNot, A::MakeShootBool).duration = 0.15f;
        for (auto [state, degrees, seconds, trigger] : {std::tuple{"Right90", 90.0f, 1.0f, A::Right90Trigger},
                                                       std::tuple{"Left90", -90.0f, 1.0f, A::Left90Trigger},
                                                       std::tuple{"Turn180", 180.0f, 1.6f, A::Turn180Trigger}}) {
            // Each turn plays its clip to the end and returns to "Idle"; its length sets the
            // speed, 90 degrees a second for the quarter turns and 180 / 1.6 = 112.5 for the half
            // turn.
            auto& turn = layer.AddState(state, Turn(state, degrees, seconds));
            auto& done = turn.AddTransition("Idle");
            done.hasExitTime = true;
            done.exitTime = 1.0f;
            done.duration = 0.1f;
            // Turns can begin from standing, walking or backing, but not from strafing or
            // shooting, which have to return to "Idle" first.
            for (Engine::AnimatorState* from : {&idle, &walk, &back})
                from->AddTransition(state).AddCondition(Mode::If, trigger).duration = 0.1f;
        }
        return c;
    }();
    return controller;
}

// The common sounds of a mech controller of kind T.
template <typename T>
T* MechControllerOf(GameObject& root) {
    // T must be a controller with the sound fields set below. Both mechs use the configuration
    // name "Tank", the same one as the tank's controller.
    auto* controller = root.AddComponent<T>();
    controller->ConfigName = "Tank";
    controller->EngineAudioSource = LoopSource(&root, nullptr, 1.0f);
    // LoopSource switches looping on, so this has to follow it.
    controller->EngineAudioSource->SetLoop(false);
    controller->FootStepsClip = Audio::SoundLibrary::Get("FootstepConcrete");
    controller->IdleClip = Audio::SoundLibrary::Get("EngineLoop");
    controller->StadUp = Audio::SoundLibrary::Get("GearShift");
    controller->SitDown = Audio::SoundLibrary::Get("GearShift");
    return controller;
}

void BuildMechController(GameObject& root) {
    auto* controller = MechControllerOf<Game::Mech::MechBigfootController>(root);
    // Only the bigfoot gets turning sounds; the spider's animator has no states for quarter or
    // half turns.
    controller->toSideRotation = Audio::SoundLibrary::Get("BrakeSqueal");
    controller->toBackRotation = Audio::SoundLibrary::Get("BrakeSqueal");
}

// Both mechs name this template, so a change of weapon here arms the bigfoot and the spider alike.
void BuildMechGun(GameObject& root) {
    root.AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    auto* gun = root.AddComponent<Game::Mech::MechGunController>();
    gun->RangedWeaponPrefab = Engine::Templates::Get("Mech_Laser");
    gun->LauncherPrefab = Engine::Templates::Get("Mech_Launcher");
}

// A mech's body moved by its animator's root motion, with its controller and gun templates.
struct MechRow {
    // The builders fill a row by position, so the order of these fields is part of the contract:
    // two floats stand side by side and would swap without an error.
    float mass, maxSpeed;
    std::shared_ptr<Engine::AnimatorController> animator;
    const char* controller;
    const char* gun;
    bool spider;
};

// Sets up what both mechs share and leaves the model, the muzzles and the health to the caller.
// The layer is set here, so the caller can run AddHealth and AddWaterSensor afterwards.
Game::Mech::DrivableMech* MechBody(GameObject& root, const MechRow& row) {
    root.SetLayer(ProjectSettings::Layer("BigDynamic"));
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetMass(row.mass);
    body->SetAngularDrag(4.0f);
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(row.animator);
    // The walking clips carry the movement, so without root motion the legs would swing while the
    // mech stayed in place.
    animator->SetApplyRootMotion(true);
    auto* mech = root.AddComponent<Game::Mech::DrivableMech>();
    mech->VehicleControllerPrefab = Engine::Templates::Get(row.controller);
    mech->GunControllerPrefab = Engine::Templates::Get(row.gun);
    mech->MaxSpeed = row.maxSpeed;
    root.AddComponent<Game::Mech::MechAnimationController>()->isSpider = row.spider;
    return mech;
}

void BuildMech(GameObject& root) {
    auto* mech = MechBody(root, {5000.0f, 15.0f, MechController(), "MechBigfootController", "MechGun", false});

    const ModelBuilder& kit = Kit();
    // Starts at the sitting height. When the animator raises "Model" to 0, the soles are level
    // with the root: the hip at 2.6, the foot's middle 2.5 below and half its thickness 0.1 add up
    // to zero.
    GameObject* model = Point(&root, "Model", {0, -0.8f, 0});
    for (float side : {-1.0f, 1.0f}) {
        // The pivot is the hip and the parts hang below it, so the swing keys turn the whole leg
        // from the top. The names must match kBigfootLegs.
        GameObject* leg = Point(model, side < 0 ? "LegLeft" : "LegRight", {side * 0.8f, 2.6f, 0});
        kit.AddPart(leg, {.name = "Thigh", .shape = PartShape::Box, .position = {0, -0.7f, 0}, .size = {0.55f, 1.4f, 0.7f}, .material = "MechPaint"});
        kit.AddPart(leg, {.name = "Shin", .shape = PartShape::Box, .position = {0, -1.85f, 0.15f}, .size = {0.45f, 1.2f, 0.55f}, .material = "Steel"});
        kit.AddPart(leg, {.name = "Foot", .shape = PartShape::Box, .position = {0, -2.5f, 0.3f}, .size = {0.8f, 0.2f, 1.4f}, .material = "Dark"});
    }
    GameObject* torso = Point(model, "Torso", {0, 3.2f, 0});
    kit.AddPart(torso, {.name = "Hull", .shape = PartShape::RoundedBox, .size = {2.4f, 1.2f, 2.0f}, .material = "MechPaint", .radius = 0.25f});
    kit.AddPart(torso, {.name = "Cockpit", .shape = PartShape::Wedge, .position = {0, 0.25f, 1.05f}, .size = {1.2f, 0.6f, 0.5f},
                        .material = "Glass", .topFront = 0.3f});
    kit.AddPart(torso, {.name = "Stripe", .shape = PartShape::Box, .position = {0, -0.45f, 1.01f}, .size = {2.0f, 0.12f, 0.02f}, .material = "Signal"});
    // Arms, guns and launcher are children of the torso, so they follow when the vehicle turns
    // this part while the legs keep their direction.
    mech->rotatedPart = torso->transform();
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = Point(torso, side < 0 ? "ArmLeft" : "ArmRight", {side * 1.45f, 0, 0.2f});
        kit.AddPart(arm, {.name = "Gun", .shape = PartShape::Cylinder, .position = {0, 0, 0.6f}, .size = {0.32f, 1.6f, 0.32f},
                          .euler = {90, 0, 0}, .material = "Dark"});
        // The gun is 1.6 long around 0.6 and ends at 1.4; the muzzle lies 0.05 in front of it.
        GameObject* muzzle = Point(arm, "Muzzle", {0, 0, 1.45f});
        (side < 0 ? mech->LasergunPoint1 : mech->LasergunPoint2) = muzzle->transform();
    }
    GameObject* launcher = Point(torso, "Launcher", {0, 0.85f, -0.2f});
    kit.AddPart(launcher, {.name = "Pod", .shape = PartShape::Box, .size = {1.2f, 0.5f, 0.9f}, .material = "DarkOlive"});
    mech->LauncherPoint1 = Point(launcher, "LauncherMuzzle", {0, 0, 0.5f})->transform();

    // Reaches from 0 to 3.8, the top of the torso when the mech stands. The box hangs on the root
    // and not on "Model", so it keeps this height while the mech sits.
    AddHealth(root, {0, 1.9f, 0}, {2.4f, 3.8f, 2.0f}, 3000.0f);
    AddVehiclePoints(mech, 1.8f, 2.4f, {0, 1.0f, 0});
    AddWaterSensor(mech, 1.5f);
}

// --- spider mech ------------------------------------------------------------------------------------------------------

constexpr Leg kSpiderLegs[] = {{"Model/LegFrontLeft", 0.0f}, {"Model/LegMiddleLeft", 0.5f}, {"Model/LegBackLeft", 0.0f},
                               {"Model/LegFrontRight", 0.5f}, {"Model/LegMiddleRight", 0.0f}, {"Model/LegBackRight", 0.5f}};

// A looping turn on the spot, `degreesPerSecond` about the vertical.
std::shared_ptr<Engine::AnimationClip> Spin(const char* name, float degreesPerSecond) {
    // One loop lasts 1.0, so the angle of the clip is also the angle per second: at 60, six loops
    // make a full circle. The legs end where they began, so looping shows no break.
    auto clip = Turn(name, degreesPerSecond, 1.0f, kSpiderLegs);
    clip->SetIsLooping(true);
    return clip;
}

// The spider walks and backs on its six legs and turns on the spot with the stick's side; it sets no
// turn triggers or shooting pose (its upper part follows the camera instead).
std::shared_ptr<Engine::AnimatorController> SpiderController() {
    static const auto controller = [] {
        using A = MechParameters;
        auto c = std::make_shared<Engine::AnimatorController>("MechSpider");
        // 0.5 is the depth at which BuildSpider places "Model"; the two belong together.
        auto& layer = MechLayer(*c, 0.5f);
        const float speed = HeavyVehicles::SpiderWalkSpeed;
        // The turn parameter that makes the bigfoot strafe spins the spider here. By the phases in
        // kSpiderLegs, front and back left step with the middle right, and the other three half a
        // cycle later, so three legs alternate with three.
        AddMoves(layer, {{"Walk", A::ForwardParameter, 0.1f, Walk("Walk", {0, 0, speed}, 20.0f, kSpiderLegs)},
                         {"WalkBack", A::ForwardParameter, -0.1f, Walk("WalkBack", {0, 0, -speed * 0.5f}, -15.0f, kSpiderLegs)},
                         {"SpinRight", A::TurnParameter, 0.5f, Spin("SpinRight", 60.0f)},
                         {"SpinLeft", A::TurnParameter, -0.5f, Spin("SpinLeft", -60.0f)}});
        return c;
    }();
    return controller;
}

void BuildSpiderController(GameObject& root) {
    auto* controller = MechControllerOf<Game::Mech::MechSpiderController>(root);
    // Unlike the helicopter's mask, this one leaves out "Default", so objects on that layer do not
    // count as ground for the spider.
    controller->GroundMask.value = ProjectSettings::LayerMaskOf({"Terrain", "SimpleStaticObject", "ComplexStaticObject", "BigDynamic"});
}

void BuildSpider(GameObject& root) {
    // The bigfoot's gun, its directions not limited: the turret swings with the camera, so its guns point
    // wherever the camera looks.
    auto* mech = MechBody(root, {4000.0f, 18.0f, SpiderController(), "MechSpiderController", "MechGun", true});

    const ModelBuilder& kit = Kit();
    // The same height as the spider's "Sit" pose, so nothing jumps when the animator starts.
    GameObject* model = Point(&root, "Model", {0, -0.5f, 0});
    kit.AddPart(model, {.name = "Abdomen", .shape = PartShape::RoundedBox, .position = {0, 1.6f, -0.6f}, .size = {2.2f, 0.9f, 2.4f},
                        .material = "MechPaint", .radius = 0.3f});
    kit.AddPart(model, {.name = "Stripe", .shape = PartShape::Box, .position = {0, 2.06f, -0.6f}, .size = {0.3f, 0.02f, 2.0f}, .material = "Signal"});
    // rows and names go by the same index: 1, 0 and -1 stand for front, middle and back, and set
    // both place and yaw of a leg.
    const float rows[] = {1.0f, 0.0f, -1.0f};
    const char* const names[] = {"Front", "Middle", "Back"};
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            // Puts together names such as "LegFrontLeft"; kSpiderLegs lists the same six below
            // "Model/", so a change on one side must be made on the other.
            const std::string name = std::string("Leg") + names[i] + (side < 0 ? "Left" : "Right");
            GameObject* leg = Point(model, name, {side * 1.0f, 1.6f, rows[i] * 0.9f - 0.2f});
            // The middle legs get no yaw. The front right and back left get 25 degrees, the front
            // left and back right -25, so both sides mirror each other.
            leg->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, side * rows[i] * 25.0f, 0));
            kit.AddPart(leg, {.name = "Upper", .shape = PartShape::Box, .position = {side * 0.6f, 0.35f, 0}, .size = {1.3f, 0.22f, 0.22f},
                              .euler = {0, 0, side * 30.0f}, .material = "Steel"});
            kit.AddPart(leg, {.name = "Lower", .shape = PartShape::Box, .position = {side * 1.3f, -0.3f, 0}, .size = {0.2f, 1.5f, 0.2f},
                              .euler = {0, 0, side * -12.0f}, .material = "Dark"});
        }
    }
    // The turret swings to the camera: it faces away from the point behind the camera that it looks at, so its
    // guns and launcher sit on its back (-Z) side and point where the camera looks.
    GameObject* turret = Point(model, "Turret", {0, 2.45f, 0.2f});
    kit.AddPart(turret, {.name = "Dome", .shape = PartShape::RoundedBox, .size = {1.6f, 0.8f, 1.6f}, .material = "MechPaint", .radius = 0.3f});
    kit.AddPart(turret, {.name = "Visor", .shape = PartShape::Box, .position = {0, 0.1f, -0.81f}, .size = {1.0f, 0.25f, 0.02f}, .material = "Glass"});
    // Guns and launcher hang below the turret, so turning this one transform aims them together
    // while the body keeps its direction.
    mech->rotatedPart = turret->transform();
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(turret, {.name = "Gun", .shape = PartShape::Cylinder, .position = {side * 0.95f, -0.1f, -0.6f}, .size = {0.26f, 1.4f, 0.26f},
                             .euler = {90, 0, 0}, .material = "Dark"});
        // The half turn makes the muzzle's own forward point along the turret's -Z. The barrel
        // ends at -0.6 - 0.7 = -1.3, and the muzzle lies just beyond it.
        GameObject* muzzle = Point(turret, side < 0 ? "MuzzleLeft" : "MuzzleRight", {side * 0.95f, -0.1f, -1.35f}, {0, 180, 0});
        (side < 0 ? mech->LasergunPoint1 : mech->LasergunPoint2) = muzzle->transform();
    }
    // The launcher as a whole is turned round, so its muzzle needs no turn of its own: 0.45 ahead
    // of the launcher is -0.45 on the turret, just past the pod's end.
    GameObject* launcher = Point(turret, "Launcher", {0, 0.6f, 0}, {0, 180, 0});
    kit.AddPart(launcher, {.name = "Pod", .shape = PartShape::Box, .size = {0.9f, 0.4f, 0.8f}, .material = "DarkOlive"});
    mech->LauncherPoint1 = Point(launcher, "LauncherMuzzle", {0, 0, 0.45f})->transform();

    // Starts 0.5 above the ground, leaving the legs outside the box: it covers the abdomen and the
    // lower part of the turret.
    AddHealth(root, {0, 1.4f, -0.2f}, {2.4f, 1.8f, 3.2f}, 2500.0f);
    AddVehiclePoints(mech, 1.6f, 1.8f, {0, 0.8f, 0});
    AddWaterSensor(mech, 1.0f);
}

}  // namespace

// Each group registers weapons, controller and gun before the vehicle that fetches them by name. A
// misspelt name would not show up when compiling, so change a string here together with its Get.
void HeavyVehicles::RegisterTemplates() {
    Engine::Templates::Register("Heli_Minigun", [](GameObject& root) {
        // A full cartridge of 200 at 0.08 a shot lasts 16, in the unit of the delay, before the
        // recharge of 0.5 comes in.
        auto* gun = Gun(root, 200, 0.08f, 0.5f, 25.0f, "Gunshot");
        gun->ShotSfx = Game::Weapons::ShotSFXType::Gun;
    });
    Engine::Templates::Register("Heli_Rockets", [](GameObject& root) { Launcher(root, 0.5f, 1.2f, 300.0f, 60.0f); });
    Engine::Templates::Register("HeliController", [](GameObject& root) { BuildHeliController(root); });
    Engine::Templates::Register("HeliParts", [](GameObject& root) { BuildHeliParts(root); });
    Engine::Templates::Register("HeliGun", [](GameObject& root) { BuildHeliGun(root); });
    Engine::Templates::Register(Helicopter, [](GameObject& root) { BuildHelicopter(root); });

    // Slower and heavier than the helicopter's rockets: 2.0 between shots against 0.5, and 600
    // damage against 300.
    Engine::Templates::Register("Tank_Cannon", [](GameObject& root) { Launcher(root, 2.0f, 2.5f, 600.0f, 80.0f); });
    Engine::Templates::Register("TankController", [](GameObject& root) { BuildTankController(root); });
    Engine::Templates::Register("TankGun", [](GameObject& root) { BuildTankGun(root); });
    Engine::Templates::Register(Tank, [](GameObject& root) { BuildTank(root); });

    // 30 shots at 0.15 empty the cartridge in 4.5. Unlike the minigun it leaves ShotSfx at its
    // default.
    Engine::Templates::Register("Mech_Laser", [](GameObject& root) { Gun(root, 30, 0.15f, 0.6f, 30.0f, "EnergyShot"); });
    Engine::Templates::Register("Mech_Launcher", [](GameObject& root) { Launcher(root, 1.0f, 2.0f, 350.0f, 50.0f); });
    Engine::Templates::Register("MechBigfootController", [](GameObject& root) { BuildMechController(root); });
    Engine::Templates::Register("MechGun", [](GameObject& root) { BuildMechGun(root); });
    Engine::Templates::Register(Mech, [](GameObject& root) { BuildMech(root); });
    // The spider adds just its own controller; its gun is the "MechGun" registered above for the
    // bigfoot.
    Engine::Templates::Register("MechSpiderController", [](GameObject& root) { BuildSpiderController(root); });
    Engine::Templates::Register(SpiderMech, [](GameObject& root) { BuildSpider(root); });
}

}  // namespace Content::Vehicles
