/*
 * Builds the motorcycle and the bicycle, along with their controllers and the motorcycle's
 * detailed parts, and registers them all as templates. Both vehicles go through BuildLayout, which
 * lays out colliders, markers, wheels and sensors from one TwoWheelerShape and links them into the
 * drivable component. The vehicle builders then add what differs: health, sounds and prefabs for
 * the motorcycle, an animator that turns the crank for the bicycle. Prefabs are found by template
 * name when a builder runs, so the names here and at the registrations must agree.
 */
#include "content/templates/vehicles/TwoWheelerTemplates.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/vehicles/CarTemplates.h"

#include "game/hero/MyCustomIK.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/DrivableBike.h"
#include "game/vehicles/DrivableMotorcycle.h"
#include "game/vehicles/Moto_IK_Points.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleSource.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/BikeAnimatorController.h"
#include "game/vehicles/controllers/BikeController.h"
#include "game/vehicles/controllers/BikeTrigger.h"
#include "game/vehicles/controllers/MotorcycleController.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

#include <string>

using Game::Character::CharacterController::MyCustomIK;
using Game::Character::CharacterController::WaterSensor;

namespace Content::Vehicles {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Models::ModelBuilder;
using Models::PartShape;

// The measures of one two-wheeler (metres, kilograms).
// The suspension carries the ridden weight (the controllers make every two-wheeler 500 kg) and stays stable at
// the parked one: the damper per kilogram parked is kept well inside what one physics step can integrate.
struct TwoWheelerShape {
    // The constants below fill this struct by position, so inserting or reordering a field
    // silently shifts every later value.
    float wheelRadius, wheelWidth, wheelBase, mass, seatHeight, handlebarHeight;
    // These are values for one wheel. Per parked kilogram the dampers come to 2500 / 220 = 11.4
    // for the motorcycle and 900 / 40 = 22.5 for the bicycle; with the motorcycle's damper the
    // bicycle would be at 62.5.
    float spring, damper, wheelMass;
};

constexpr TwoWheelerShape kMoto{0.33f, 0.14f, 1.40f, 220.0f, 0.84f, 1.02f, 30000.0f, 2500.0f, 15.0f};
constexpr TwoWheelerShape kBike{0.34f, 0.05f, 1.05f, 40.0f, 0.95f, 1.05f, 20000.0f, 900.0f, 3.0f};
// Half the suspension travel. The tire objects are raised by it, so a wheel resting at mid travel
// has its centre one radius above the ground.
constexpr float kTireOffset = 0.1f;

// Built on the first call and then shared by the parked body and the detailed parts. BuildLayout
// asks whichever kit it is given for Tyre and Chrome, and Handlebar asks for Dark and Seat, so
// both kits need these four names.
const ModelBuilder& MotoKit() {
    static const ModelBuilder kit({{"Paint", {0.90f, 0.42f, 0.08f, 1}}, {"Dark", {0.10f, 0.10f, 0.11f, 1}},
                                   {"Chrome", {0.70f, 0.72f, 0.75f, 1}}, {"Seat", {0.05f, 0.05f, 0.05f, 1}},
                                   {"Light", {1.0f, 0.95f, 0.70f, 1}}, {"Tyre", {0.04f, 0.04f, 0.04f, 1}}});
    return kit;
}

const ModelBuilder& BikeKit() {
    static const ModelBuilder kit({{"Frame", {0.12f, 0.55f, 0.80f, 1}}, {"Dark", {0.10f, 0.10f, 0.11f, 1}},
                                   {"Chrome", {0.70f, 0.72f, 0.75f, 1}}, {"Seat", {0.05f, 0.05f, 0.05f, 1}},
                                   {"Tyre", {0.04f, 0.04f, 0.04f, 1}}});
    return kit;
}

// The handlebar on its pivot (which turns about its local z with the steering).
GameObject* Handlebar(GameObject* parent, const ModelBuilder& kit, const TwoWheelerShape& s, float z) {
    GameObject* helm = ModelBuilder::AddPoint(parent, "Helm", {0, s.handlebarHeight, z});
    // The size's second value is the cylinder's length. The turn of 90 degrees about z lays it
    // across the vehicle.
    kit.AddPart(helm, {.name = "Bar", .shape = PartShape::Cylinder, .size = {0.035f, 0.66f, 0.035f}, .euler = {0, 0, 90}, .material = "Dark"});
    // The grips are centred 0.3 from the middle, where BuildMotoParts puts the hand targets.
    // Moving one means moving the other. They end at 0.35, 2 cm beyond the bar.
    for (float side : {-1.0f, 1.0f})
        kit.AddPart(helm, {.name = "Grip", .shape = PartShape::Cylinder, .position = {side * 0.3f, 0, 0},
                           .size = {0.05f, 0.1f, 0.05f}, .euler = {0, 0, 90}, .material = "Seat"});
    return helm;
}

// The motorcycle's drawn body (without its wheels, which turn with their tires).
void MotoBody(GameObject* body) {
    // The handlebar is left out here because the two callers add their own: the detailed parts
    // need the pivot to steer it. The bicycle's body, in contrast, brings its handlebar along.
    const ModelBuilder& kit = MotoKit();
    const TwoWheelerShape& s = kMoto;
    kit.AddPart(body, {.name = "Frame", .shape = PartShape::Box, .position = {0, 0.56f, -0.05f}, .size = {0.18f, 0.14f, 1.0f}, .material = "Dark"});
    kit.AddPart(body, {.name = "Engine", .shape = PartShape::RoundedBox, .position = {0, 0.42f, 0.05f}, .size = {0.30f, 0.30f, 0.42f}, .material = "Chrome", .radius = 0.04f});
    kit.AddPart(body, {.name = "Tank", .shape = PartShape::RoundedBox, .position = {0, 0.80f, 0.22f}, .size = {0.34f, 0.22f, 0.52f}, .material = "Paint", .radius = 0.07f});
    kit.AddPart(body, {.name = "Seat", .shape = PartShape::RoundedBox, .position = {0, s.seatHeight - 0.04f, -0.28f}, .size = {0.28f, 0.10f, 0.62f}, .material = "Seat", .radius = 0.04f});
    kit.AddPart(body, {.name = "Tail", .shape = PartShape::Wedge, .position = {0, 0.76f, -0.66f}, .size = {0.24f, 0.14f, 0.36f}, .material = "Paint", .topFront = 0.0f, .topBack = 0.2f});
    // Follows the wheel's size: 0.66 + 0.04 puts the fender at 0.70, just above the top of the
    // resting tyre.
    kit.AddPart(body, {.name = "FrontFender", .shape = PartShape::Box, .position = {0, s.wheelRadius * 2 + 0.04f, 0.72f}, .size = {0.16f, 0.03f, 0.42f}, .material = "Paint"});
    kit.AddPart(body, {.name = "Fork", .shape = PartShape::Cylinder, .position = {0, 0.68f, 0.62f}, .size = {0.05f, 0.74f, 0.05f}, .euler = {-18, 0, 0}, .material = "Chrome"});
    kit.AddPart(body, {.name = "Headlight", .shape = PartShape::Sphere, .position = {0, 0.92f, 0.64f}, .size = {0.16f, 0.16f, 0.16f}, .material = "Light"});
    kit.AddPart(body, {.name = "Exhaust", .shape = PartShape::Cylinder, .position = {0.17f, 0.36f, -0.38f}, .size = {0.08f, 0.64f, 0.08f}, .euler = {95, 0, 0}, .material = "Chrome"});
}

// Draws the frame, saddle, handlebar and crank. The point named Crank must stay a direct child of
// this body, since CrankClip addresses it by the path Body/Crank.
void BikeBody(GameObject* body) {
    const ModelBuilder& kit = BikeKit();
    const TwoWheelerShape& s = kBike;
    const float r = s.wheelRadius, half = s.wheelBase * 0.5f;
    // A diamond frame: top tube, down tube, seat tube, stays.
    kit.AddPart(body, {.name = "TopTube", .shape = PartShape::Cylinder, .position = {0, 0.82f, 0.05f}, .size = {0.04f, 0.62f, 0.04f}, .euler = {84, 0, 0}, .material = "Frame"});
    kit.AddPart(body, {.name = "DownTube", .shape = PartShape::Cylinder, .position = {0, 0.58f, 0.18f}, .size = {0.045f, 0.66f, 0.045f}, .euler = {50, 0, 0}, .material = "Frame"});
    kit.AddPart(body, {.name = "SeatTube", .shape = PartShape::Cylinder, .position = {0, 0.62f, -0.14f}, .size = {0.04f, 0.56f, 0.04f}, .euler = {-12, 0, 0}, .material = "Frame"});
    kit.AddPart(body, {.name = "ChainStay", .shape = PartShape::Cylinder, .position = {0, r + 0.02f, -0.32f}, .size = {0.03f, 0.40f, 0.03f}, .euler = {90, 0, 0}, .material = "Frame"});
    kit.AddPart(body, {.name = "SeatStay", .shape = PartShape::Cylinder, .position = {0, 0.58f, -0.38f}, .size = {0.03f, 0.56f, 0.03f}, .euler = {-40, 0, 0}, .material = "Frame"});
    kit.AddPart(body, {.name = "Fork", .shape = PartShape::Cylinder, .position = {0, 0.66f, half - 0.06f}, .size = {0.035f, 0.72f, 0.035f}, .euler = {-14, 0, 0}, .material = "Chrome"});
    kit.AddPart(body, {.name = "Saddle", .shape = PartShape::RoundedBox, .position = {0, s.seatHeight, -0.20f}, .size = {0.16f, 0.06f, 0.26f}, .material = "Seat", .radius = 0.025f});
    Handlebar(body, kit, s, half - 0.14f);
    // The crank the animator turns, with its pedals.
    GameObject* crank = ModelBuilder::AddPoint(body, "Crank", {0, r + 0.02f, -0.05f});
    kit.AddPart(crank, {.name = "Ring", .shape = PartShape::Cylinder, .size = {0.18f, 0.02f, 0.18f}, .euler = {0, 0, 90}, .material = "Chrome"});
    // The same sign drives both the sideways and the vertical offset, so one arm points down on
    // the left and the other up on the right, half a turn apart.
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(crank, {.name = "Arm", .shape = PartShape::Box, .position = {side * 0.06f, side * 0.08f, 0}, .size = {0.02f, 0.17f, 0.03f}, .material = "Dark"});
        kit.AddPart(crank, {.name = "Pedal", .shape = PartShape::Box, .position = {side * 0.11f, side * 0.16f, 0}, .size = {0.09f, 0.02f, 0.06f}, .material = "Dark"});
    }
}

// Makes a looping clip of one second that turns the crank by the given number of turns; a negative
// number turns it backwards.
std::shared_ptr<Engine::AnimationClip> CrankClip(const char* name, float turns) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    std::vector<Engine::QuaternionKey> keys;
    // Five keys, a quarter turn apart for one turn: 0, 90, 180, 270 and 360 degrees. Blending
    // between rotations follows the shorter arc, so keys at 0 and 360 alone would show no motion.
    // The last key equals the first in orientation, which makes the loop seamless.
    for (int i = 0; i <= 4; ++i)
        keys.push_back({0.25f * static_cast<float>(i), Engine::Quaternion::Euler(turns * 90.0f * static_cast<float>(i), 0, 0)});
    // The path is relative to the object with the animator, so the animator has to sit on the
    // vehicle's root.
    clip->SetRotationKeys(Engine::BoneTarget::Path("Body/Crank"), keys);
    clip->SetIsLooping(true);
    return clip;
}

struct TwoWheelerParts {
    GameObject* body = nullptr;
    GameObject* front = nullptr;
    GameObject* rear = nullptr;
    GameObject* collider = nullptr;
    GameObject* trigger = nullptr;
};

// The kit's layout under root: the body on "BigDynamic", "Collider", "Source", "Points", "Wheels" with the two
// tires, the water sensor and the crash trigger; the drawn body under "Body".
template <typename Kind>
TwoWheelerParts BuildLayout(GameObject& root, Kind& kind, const TwoWheelerShape& s, const ModelBuilder& kit,
                            void (*drawBody)(GameObject*)) {
    // Kind is a template parameter because the function writes members of the concrete drivable
    // class. Any new kind must offer the same ones, such as VehiclePoints, Wheels, WaterSensor and
    // SimpleModel.
    TwoWheelerParts parts;
    const int bigDynamic = ProjectSettings::Layer("BigDynamic");
    root.SetLayer(bigDynamic);
    // The caller must already have added the rigid body: the result is used without a check.
    auto* body = root.template GetComponent<Engine::RigidBody>();
    body->SetMass(s.mass);
    body->SetDrag(0.05f);
    body->SetAngularDrag(1.0f);
    // The stand: parked, it does not fall over.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeLocalRotationZ);
    // Sweeps the body along its path, so a narrow vehicle at speed does not pass through thin
    // obstacles between two physics steps.
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);

    parts.body = GameObject::Create("Body", root.transform());
    drawBody(parts.body);

    const float half = s.wheelBase * 0.5f;
    parts.collider = GameObject::Create("Collider", root.transform());
    parts.collider->SetLayer(bigDynamic);
    auto* shell = parts.collider->template AddComponent<Engine::BoxCollider>();
    // On the motorcycle the box spans heights 0.38 to 0.88, which keeps its underside above the
    // wheel centres and leaves contact with the ground to the wheels.
    shell->SetCenter({0, s.wheelRadius + 0.3f, 0});
    shell->SetSize({0.4f, 0.5f, s.wheelBase});

    GameObject* source = GameObject::Create("Source", root.transform());
    source->SetLayer(bigDynamic);
    auto* box = source->template AddComponent<Engine::BoxCollider>();
    box->SetCenter({0, s.handlebarHeight * 0.5f, 0});
    // The length reaches from the front edge of one tyre to the rear edge of the other: 1.40 +
    // 0.66 = 2.06 for the motorcycle. In height it runs from 5 cm below the ground to 5 cm above
    // the handlebar.
    box->SetSize({0.8f, s.handlebarHeight + 0.1f, s.wheelBase + 2 * s.wheelRadius});
    box->SetIsTrigger(true);
    source->template AddComponent<Game::Vehicle::VehicleSource>();

    // Unlike the sedan's, this group stays at the root's origin, so the marker heights below are
    // heights above the ground.
    GameObject* points = GameObject::Create("Points", root.transform());
    kind.VehiclePoints.CenterOfMass = ModelBuilder::AddPoint(points, "COM", {0, s.wheelRadius + 0.15f, 0})->transform();
    kind.VehiclePoints.TrafficDriverPosition = ModelBuilder::AddPoint(points, "TrafficDriver", {0, s.seatHeight, -0.25f})->transform();
    // The get-in rules send a rider on the +x side to door 0 and a seated one leaves a two-wheeler by it, so door 0 is there.
    for (auto [name, x] : {std::pair{"EnterRight", 0.9f}, {"EnterLeft", -0.9f}})
        kind.VehiclePoints.EnterFromPositions.emplace_back(ModelBuilder::AddPoint(points, name, {x, 0, -0.1f})->transform());
    kind.VehiclePoints.JumpOutPosition = ModelBuilder::AddPoint(points, "JumpOut", {-1.2f, 0, 0})->transform();

    GameObject* wheels = GameObject::Create("Wheels", root.transform());
    const int tireLayer = ProjectSettings::Layer("Tire");
    int pivot = 1;
    // The front tire comes first and gets wPivot_1, the rear wPivot_2. The sign of z also decides
    // which of the two part pointers is filled.
    for (auto [name, z] : {std::pair{"Tire_F", half}, {"Tire_R", -half}}) {
        GameObject* tire = GameObject::Create(name, wheels->transform());
        tire->SetLayer(tireLayer);
        // For the motorcycle this is 0.33 + 0.1 = 0.43. With a travel of 0.2 and the spring's
        // target at one half, the wheel's centre comes to rest around 0.33.
        tire->transform()->SetLocalPosition({0, s.wheelRadius + kTireOffset, z});
        auto* wheel = tire->template AddComponent<Engine::WheelCollider>();
        wheel->SetRadius(s.wheelRadius);
        wheel->SetSuspensionDistance(2.0f * kTireOffset);
        wheel->SetSuspensionSpring({s.spring, s.damper, 0.5f});
        wheel->SetMass(s.wheelMass);
        GameObject* spin = GameObject::Create("wPivot_" + std::to_string(pivot++), tire->transform());
        kit.AddPart(spin, {.name = "Tyre", .shape = PartShape::Cylinder, .size = {2 * s.wheelRadius, s.wheelWidth, 2 * s.wheelRadius}, .euler = {0, 0, 90}, .material = "Tyre"});
        kit.AddPart(spin, {.name = "Hub", .shape = PartShape::Cylinder, .size = {0.6f * s.wheelRadius, s.wheelWidth + 0.02f, 0.6f * s.wheelRadius}, .euler = {0, 0, 90}, .material = "Chrome"});
        tire->template AddComponent<Game::Vehicle::SimpleWheelController>()->IsBikeWheel = true;
        (z > 0 ? parts.front : parts.rear) = tire;
    }
    // Only the front wheel steers. This has to follow the loop, as parts.front is null until then.
    root.template AddComponent<Game::Vehicle::SteeringWheels>()->Wheels = {parts.front->template GetComponent<Engine::WheelCollider>()};
    kind.Wheels = wheels;

    GameObject* water = GameObject::Create("WaterSensor", root.transform());
    water->SetLayer(bigDynamic);
    // The probe shares the damage box's centre. With its radius of 0.25 it starts 0.38 above the
    // ground on the motorcycle, so shallower water does not touch it.
    water->transform()->SetLocalPosition({0, s.wheelRadius + 0.3f, 0});
    auto* probe = water->template AddComponent<Engine::SphereCollider>();
    probe->SetRadius(0.25f);
    probe->SetIsTrigger(true);
    kind.WaterSensor = water->template AddComponent<WaterSensor>();

    parts.trigger = GameObject::Create("BikeTrigger", root.transform());
    parts.trigger->SetLayer(ProjectSettings::Layer("CollisionSensor"));
    auto* volume = parts.trigger->template AddComponent<Engine::BoxCollider>();
    // The box lies just ahead of the front tyre. On the motorcycle its centre is at 0.70 + 0.33 +
    // 0.12 = 1.15 and its rear face at 1.05, 2 cm in front of the tyre's edge at 1.03.
    volume->SetCenter({0, s.wheelRadius + 0.45f, half + s.wheelRadius + 0.12f});
    volume->SetSize({0.36f, 0.4f, 0.2f});
    volume->SetIsTrigger(true);
    auto* crash = parts.trigger->template AddComponent<Game::Vehicle::BikeTrigger>();
    // Only the component starts switched off; its object and box stay active. The drivable gets
    // the pointer, through which it can be switched on.
    crash->SetEnabled(false);
    kind.BikeTrigger = crash;

    kind.SimpleModel = parts.body;
    kind.ExitLeftMinDistance = kind.ExitRightMinDistance = 1.0f;
    return parts;
}

// Builds the motorcycle's detailed parts: its own drawn body, a handlebar that can turn, and the
// seat and limb targets for the rider. The measures come from kMoto, as they do for the parked
// vehicle, so the two models coincide when one replaces the other.
void BuildMotoParts(GameObject& root) {
    auto* parts = root.AddComponent<Game::Vehicle::MotorcycleSpecific>();
    parts->Name = Game::Vehicle::VehicleList::MotoCrosser;
    parts->MaxLength = 1.6f;
    parts->MaxHeight = 1.2f;
    parts->MaxWidth = 0.9f;
    parts->HelmAngle = 30.0f;
    parts->MaxLeanAngle = 35.0f;
    // Lies 0.3 above the seat, at a height of 0.84 + 0.3 = 1.14.
    parts->PlayerDriverStatusPosition = {0, kMoto.seatHeight + 0.3f, -0.25f};
    parts->DriverStatusPosition = parts->PlayerDriverStatusPosition;
    parts->EngineSounds = {Audio::SoundLibrary::Get("EngineGear1"), Audio::SoundLibrary::Get("EngineGear2"),
                           Audio::SoundLibrary::Get("EngineGear3"), Audio::SoundLibrary::Get("EngineGear4")};
    parts->GearShiftSound = Audio::SoundLibrary::Get("GearShift");
    parts->BrakeSound = Audio::SoundLibrary::Get("BrakeSqueal");
    parts->PitchOffset = 0.3f;
    GameObject* body = GameObject::Create("Body", root.transform());
    MotoBody(body);
    // The 0.52 must match the handlebar that BuildMotorcycle adds to the parked body, or the bar
    // would sit elsewhere on the two models.
    GameObject* helm = Handlebar(body, MotoKit(), kMoto, 0.52f);
    parts->Helm = helm;
    // The same spot as the centre of the resting front wheel: 0.33 high and 0.70 ahead.
    parts->FrontWheelPoint = ModelBuilder::AddPoint(&root, "FrontWheelPoint", {0, kMoto.wheelRadius, kMoto.wheelBase * 0.5f});
    // Coincides with the TrafficDriver marker from BuildLayout, which uses the same height and the
    // same -0.25.
    GameObject* seat = ModelBuilder::AddPoint(&root, "Seat", {0, kMoto.seatHeight, -0.25f});
    parts->playerHeroSeatPos = seat->transform();

    auto* hands = root.AddComponent<MyCustomIK>();
    for (const char* arm : {"RightArm", "LeftArm"}) {
        MyCustomIK::Limb limb;
        limb.LimbName = arm;
        hands->Limbs.push_back(limb);
    }
    parts->HandsIKController = hands;
    auto* rider = root.AddComponent<Game::Vehicle::Moto_IK_Points>();
    rider->seatPosition = seat->transform();
    rider->driveLayerWeight = 1.0f;
    rider->repositionChar = true;
    using Goal = Engine::AvatarIKGoal;
    // The hand targets hang below the handlebar's pivot, so the hands follow the grips when it
    // turns. Both position and rotation are fully weighted.
    for (auto [goal, name, at] : {std::tuple{Goal::LeftHand, "LeftGrip", Vector3{-0.3f, 0, 0}},
                                  std::tuple{Goal::RightHand, "RightGrip", Vector3{0.3f, 0, 0}}}) {
        Game::Vehicle::IKData_V entry;
        entry.goal = goal;
        entry.pointT = ModelBuilder::AddPoint(helm, name, at)->transform();
        entry.posWeight = entry.rotWeight = 1.0f;
        rider->ikArray.push_back(entry);
    }
    // The foot targets belong to the root, so steering does not move them. Only the position
    // weight is set; the rotation weight keeps the default of its type.
    for (auto [goal, name, x] : {std::tuple{Goal::LeftFoot, "LeftPeg", -0.2f}, std::tuple{Goal::RightFoot, "RightPeg", 0.2f}}) {
        Game::Vehicle::IKData_V entry;
        entry.goal = goal;
        entry.pointT = ModelBuilder::AddPoint(&root, name, {x, 0.36f, -0.1f})->transform();
        entry.posWeight = 1.0f;
        rider->ikArray.push_back(entry);
    }
}

void BuildMotorcycle(GameObject& root) {
    // Must come before BuildLayout, which looks the rigid body up and sets its mass and
    // constraints.
    root.AddComponent<Engine::RigidBody>();
    auto* moto = root.AddComponent<Game::Vehicle::DrivableMotorcycle>();
    TwoWheelerParts parts = BuildLayout(root, *moto, kMoto, MotoKit(), &MotoBody);
    // The parked body keeps its handlebar straight and whole.
    Handlebar(parts.body, MotoKit(), kMoto, 0.52f);
    // Needs the template registered under this name by the time the builder runs. The same goes
    // for the parts, the sounds and the explosion below, of which CarSounds and CarExplosion are
    // not registered by RegisterTemplates here.
    moto->VehicleControllerPrefab = Engine::Templates::Get("MotorcycleController");
    moto->VehicleSpecificPrefab = Engine::Templates::Get("MotoParts_MotoCrosser")->GetComponent<Game::Vehicle::MotorcycleSpecific>();
    moto->SoundsPrefab = Engine::Templates::Get("CarSounds")->GetComponent<Game::Vehicle::VehicleSound>();
    moto->MaxSpeed = 150.0f;
    moto->Acceleration = 1.2f;
    // The status sits on the object that carries the solid box, not on the root.
    auto* status = parts.collider->AddComponent<Game::Vehicle::VehicleStatus>();
    status->Health.Setup(400, 400);
    status->Explosion = Engine::Templates::Get("CarExplosion");
}

void BuildBicycle(GameObject& root) {
    root.AddComponent<Engine::RigidBody>();
    auto* bike = root.AddComponent<Game::Vehicle::DrivableBike>();
    // BuildLayout also sets SimpleModel to the drawn body, so the reset at the end of this
    // function has to stay behind this call.
    TwoWheelerParts parts = BuildLayout(root, *bike, kBike, BikeKit(), &BikeBody);
    bike->VehicleControllerPrefab = Engine::Templates::Get("BikeController");
    bike->MaxSpeed = 40.0f;
    bike->DamagingFromCollision = false;
    parts.collider->AddComponent<Game::Vehicle::VehicleStatus>()->Health.Setup(150, 150);
    // Placed on the root because the crank clips name their target as Body/Crank, starting from
    // here.
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(TwoWheelerTemplates::BicycleAnimator());
    // A parked bicycle's body stays drawn: its rider animation only runs while it is ridden.
    bike->SimpleModel = nullptr;
}

void BuildMotoController(GameObject& root) {
    CarTemplates::AddControllerSounds(root, *root.AddComponent<Game::Vehicle::MotorcycleController>());
}

}  // namespace

// The controller is built once, on the first call, and every bicycle shares it. A change made
// through the returned pointer would therefore reach all of them.
std::shared_ptr<Engine::AnimatorController> TwoWheelerTemplates::BicycleAnimator() {
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        using P = Engine::AnimatorControllerParameterType;
        using Game::Vehicle::BikeAnimatorController;
        auto c = std::make_shared<Engine::AnimatorController>("Bicycle");
        // The names come from BikeAnimatorController's constants, so the component and the
        // conditions below can't drift apart in spelling.
        c->AddParameter(BikeAnimatorController::SteerParameter, P::Float);
        c->AddParameter(BikeAnimatorController::DirectionParameter, P::Int);
        c->AddParameter(BikeAnimatorController::SpeedParameter, P::Float);
        c->AddParameter(BikeAnimatorController::ReversParameter, P::Bool);
        c->AddParameter(BikeAnimatorController::EnterParameter, P::Bool);
        c->AddParameter(BikeAnimatorController::SitParameter, P::Bool);
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Idle");
        // The crank turns once a second at full animator speed (4), with the speed parameter as multiplier.
        auto& pedal = layer.AddState("Pedal", CrankClip("Pedal", 1.0f));
        pedal.speedParameter = BikeAnimatorController::SpeedParameter;
        // No speed parameter is set here, so the backward clip does not follow the speed as the
        // forward one does.
        auto& back = layer.AddState("BackPedal", CrankClip("BackPedal", -1.0f));
        auto& toPedal = layer.AddAnyStateTransition("Pedal");
        // All three conditions must hold together: moving faster than 0.05, not reversing, and
        // direction 1. The test on the reverse flag keeps this transition from competing with the
        // one to BackPedal.
        toPedal.AddCondition(Engine::AnimatorConditionMode::Greater, BikeAnimatorController::SpeedParameter, 0.05f);
        toPedal.AddCondition(Engine::AnimatorConditionMode::IfNot, BikeAnimatorController::ReversParameter);
        toPedal.AddCondition(Engine::AnimatorConditionMode::Equals, BikeAnimatorController::DirectionParameter, 1.0f);
        toPedal.duration = 0.1f;
        // The conditions stay true for as long as the rider pedals. If the state could enter
        // itself, the clip would keep restarting and the crank would hardly turn.
        toPedal.canTransitionToSelf = false;
        auto& toBack = layer.AddAnyStateTransition("BackPedal");
        toBack.AddCondition(Engine::AnimatorConditionMode::If, BikeAnimatorController::ReversParameter);
        toBack.duration = 0.1f;
        toBack.canTransitionToSelf = false;
        for (auto* state : {&pedal, &back}) {
            auto& rest = state->AddTransition("Idle");
            // Pedal is left when the direction is no longer 1 and BackPedal when it is no longer
            // -1, so a direction of 0 brings both back to Idle. Slowing down with direction 1
            // stays in Pedal, where the speed multiplier slows the crank instead.
            rest.AddCondition(Engine::AnimatorConditionMode::NotEqual, BikeAnimatorController::DirectionParameter, state == &pedal ? 1.0f : -1.0f);
            rest.duration = 0.2f;
        }
        return c;
    }();
    return controller;
}

// Registers the controllers and the motorcycle's parts ahead of the two vehicles whose builders
// ask for them by name.
void TwoWheelerTemplates::RegisterTemplates() {
    Engine::Templates::Register("MotorcycleController", [](GameObject& root) { BuildMotoController(root); });
    Engine::Templates::Register("BikeController", [](GameObject& root) {
        root.AddComponent<Game::Vehicle::BikeController>();
        // The time is set on the template, so it is the starting value for each controller made
        // from it.
        root.AddComponent<Game::Vehicle::BikeAnimatorController>()->TimeToSit = 0.8f;
    });
    Engine::Templates::Register("MotoParts_MotoCrosser", [](GameObject& root) { BuildMotoParts(root); });
    Engine::Templates::Register(Motorcycle, [](GameObject& root) { BuildMotorcycle(root); });
    Engine::Templates::Register(Bicycle, [](GameObject& root) { BuildBicycle(root); });
}

}  // namespace Content::Vehicles
