/*
 * Turns a short table of cars into templates. Each row gives three: the detailed parts, the burnt
 * wreck and the drivable car, which refers to the other two by names formed from the row's name. A
 * shape worked out from the row's model supplies the measures for all three, so body, colliders,
 * lamps and seats agree. The robot car follows the same path from a row of its own, with a choice
 * of two car kinds. The controller, the sounds and the effects are registered before the cars that
 * look them up.
 */
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"
#include "content/templates/vehicles/SeatSkeleton.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/effects/VehicleEffects.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/vehicles/PackageCarTemplate.h"
#include "content/templates/vehicles/SedanModel.h"

#include "game/hero/CharacterSource.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableCarForTransformer.h"
#include "game/vehicles/PoliceSiren.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleSource.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

using Game::Character::CharacterController::CharacterSource;
using Game::Character::CharacterController::WaterSensor;

namespace Content::Vehicles {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Vehicle::VehicleList;

// The name is also a key: "Jeep" leads to the templates "CarParts_Jeep" and "Wreck_Jeep". The
// numbers are top speed, acceleration and health, in that order.
constexpr CarRow kCars[] = {
    {"Cervo", VehicleList::Cervo, 100.0f, 1.0f, 1000.0f},
    {"Alpine", VehicleList::Alpine, 140.0f, 1.3f, 800.0f},
    {"Jeep", VehicleList::Jeep, 110.0f, 1.1f, 1400.0f},
    {"Taxi", VehicleList::Taxi, 100.0f, 1.0f, 1000.0f},
    {"Police", VehicleList::Police, 130.0f, 1.2f, 1200.0f},
};
// The car the robot hero turns into: its health is the robot's.
constexpr CarRow kRobotCar{"Robot", VehicleList::Custom, 130.0f, 1.2f, 1000.0f};

// The measures and colours of each car on the sedan's layout.
CarShape ShapeOf(VehicleList model) {
    // Starts from the defaults of CarShape, and each case overwrites just what differs. Cervo has
    // no case and so is the plain default shape.
    CarShape c;
    switch (model) {
        case VehicleList::Alpine:
            // A coupe body on the sedan's chassis.
            c.shellSize = {1.86f, 0.48f, 4.30f};
            c.cabinSize = {1.50f, 0.40f, 1.90f};
            c.cabinZ = -0.35f;
            c.cabinFront = 0.80f;
            c.cabinBack = 0.55f;
            c.comOffset = {0.0f, 0.42f, 0.0f};
            c.paint = {0.10f, 0.30f, 0.75f, 1};
            break;
        case VehicleList::Jeep:
            // The larger wheels and the raised shell go together. Stacked up, the Jeep is 0.50 +
            // 0.72 + 0.58 = 1.80 high.
            c.shellBottom = 0.50f;
            c.shellSize = {1.96f, 0.72f, 4.40f};
            c.cabinSize = {1.84f, 0.58f, 2.70f};
            c.cabinZ = -0.45f;
            c.cabinFront = 0.30f;
            c.cabinBack = 0.05f;
            c.wheelX = 0.84f;
            c.wheelZ = 1.40f;
            c.wheelRadius = 0.42f;
            c.wheelWidth = 0.30f;
            c.tireOffset = 0.14f;
            c.mass = 1800.0f;
            c.comOffset = {0.0f, 0.62f, 0.0f};
            c.paint = {0.22f, 0.34f, 0.18f, 1};
            break;
        case VehicleList::Taxi:
            c.paint = {0.95f, 0.76f, 0.08f, 1};
            break;
        case VehicleList::Custom:  // the robot car
            c.paint = {0.55f, 0.60f, 0.68f, 1};
            c.glass = {0.05f, 0.25f, 0.35f, 1};
            break;
        case VehicleList::Police:
            c.paint = {0.92f, 0.93f, 0.95f, 1};
            c.glass = {0.08f, 0.10f, 0.16f, 1};
            // PoliceSiren needs the two lamps of this bar. BuildCar adds the siren for the same
            // model, so the flag and that check must stay in step.
            c.lightBar = true;
            break;
        default: break;
    }
    return c;
}

// The same car, burnt out.
CarShape Burnt(CarShape c) {
    // The shape arrives by value, so the caller's copy keeps its colours. The measures are left
    // alone, and the wreck therefore has the outline of the car it replaces.
    c.paint = {0.11f, 0.10f, 0.09f, 1};
    c.glass = {0.05f, 0.05f, 0.05f, 1};
    c.lightBar = false;
    return c;
}

// The paint jobs a car may come in: its own colour first.
std::vector<std::shared_ptr<Engine::Material>> PaintJobs(const CarShape& c) {
    // The car's own colour must stay first, because BuildCar starts with bodyMaterialIndex 0.
    const Engine::Color colours[] = {c.paint, {0.72f, 0.12f, 0.10f, 1}, {0.15f, 0.16f, 0.18f, 1}, {0.85f, 0.86f, 0.88f, 1},
                                     {0.12f, 0.42f, 0.30f, 1}};
    std::vector<std::shared_ptr<Engine::Material>> paints;
    for (const Engine::Color& colour : colours) {
        // Each call makes new materials, so two car templates do not share their paint.
        auto paint = Engine::Material::Create("Standard");
        paint->SetName("Body Paint");
        paint->SetColor(colour);
        paints.push_back(paint);
    }
    return paints;
}

// The renderers of the painted panels of a drawn body.
std::vector<Engine::Ref<Engine::Renderer>> PaintedRenderers(GameObject* body) {
    std::vector<Engine::Ref<Engine::Renderer>> painted;
    for (Engine::MeshRenderer* renderer : body->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        const std::string& part = renderer->gameObject()->name();
        // Panels are recognised by part name alone. A painted part under another name would keep
        // its colour when the car is repainted.
        if (part == "Shell" || part == "Roof" || part == "Panel") painted.emplace_back(renderer);
    }
    return painted;
}

// A door swinging out and back within the door time (positive yaw opens the left door).
std::shared_ptr<Engine::AnimationClip> DoorClip(const char* name, const char* door, float openAngle) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // The keys are fractions of the door time. If that were 2 seconds, the door would be fully
    // open at 0.5, start to close at 1.4 and be shut at 2.
    const float t = CarTemplates::DoorTime;
    const Engine::Quaternion shut = Engine::Quaternion::identity, open = Engine::Quaternion::Euler(0, openAngle, 0);
    // The path runs from the object holding the Animator, so that object needs a child "Body" with
    // the door directly beneath it.
    clip->SetRotationKeys(Engine::BoneTarget::Path(std::string("Body/") + door),
                          {{0.0f, shut}, {0.25f * t, open}, {0.7f * t, open}, {t, shut}});
    return clip;
}

std::shared_ptr<Engine::AnimatorController> DoorController() {
    // Built once, on the first call, and then shared by the parts of every car. A change to it
    // would reach them all.
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>("CarDoors");
        c->AddParameter(Game::Vehicle::CarParts::EnterInCarAnimatorBool, Engine::AnimatorControllerParameterType::Bool);
        c->AddParameter(Game::Vehicle::CarParts::LeftDoorOpenTrigger, Engine::AnimatorControllerParameterType::Trigger);
        c->AddParameter(Game::Vehicle::CarParts::RightDoorOpenTrigger, Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Closed");
        // The two doors mirror each other: the same clip shape and transitions, with the angle's
        // sign reversed so that both swing outwards.
        for (auto [state, door, angle, trigger] :
             {std::tuple{"LeftDoor", "DoorLeft", 65.0f, Game::Vehicle::CarParts::LeftDoorOpenTrigger},
              std::tuple{"RightDoor", "DoorRight", -65.0f, Game::Vehicle::CarParts::RightDoorOpenTrigger}}) {
            auto& swing = layer.AddState(state, DoorClip(state, door, angle));
            auto& back = swing.AddTransition("Closed");
            // The swing plays to its end and then returns to Closed with no blend. The clip ends
            // on the shut pose, so the switch does not show.
            back.hasExitTime = true;
            back.exitTime = 1.0f;
            back.duration = 0.0f;
            // Reached from any state, so a door can be triggered whatever the layer is doing at
            // that moment. Both doors share this one layer, so the swing of one takes over from
            // the other.
            auto& open = layer.AddAnyStateTransition(state);
            open.AddCondition(Engine::AnimatorConditionMode::If, trigger);
            open.duration = 0.0f;
        }
        return c;
    }();
    return controller;
}

// Bright red boxes over the tail lamps, shown while braking.
GameObject* BrakeLights(GameObject* body, const CarShape& c) {
    static const Models::ModelBuilder kit({{"Brake", {1.0f, 0.15f, 0.1f, 1}}});
    GameObject* lights = GameObject::Create("BrakeLights", body->transform());
    // The lamps are measured from the shell, so they follow each shape. For the Alpine they sit at
    // x = 0.93 - 0.30 = 0.63 on each side and z = -2.15 - 0.02 = -2.17. Being 0.03 thick, they end
    // just clear of the shell and are not buried in it.
    const float front = c.shellSize.z * 0.5f, y = c.shellBottom + c.shellSize.y - 0.14f;
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(lights, {.name = "Lamp", .shape = Models::PartShape::Box,
                             .position = {side * (c.shellSize.x * 0.5f - 0.30f), y, -front - 0.02f},
                             .size = {0.32f, 0.12f, 0.03f}, .material = "Brake"});
    }
    lights->SetActive(false);
    return lights;
}

std::vector<std::shared_ptr<Engine::AudioClip>> EngineClips() {
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    // The upper bound is included: gear 0 has a clip as well, which makes GearsCount + 1 clips
    // with the gear as the index.
    for (int gear = 0; gear <= Game::Vehicle::CarController::GearsCount; ++gear)
        clips.push_back(Audio::SoundLibrary::Get("EngineGear" + std::to_string(gear)));
    return clips;
}

// Builds the template "CarParts_" plus the row's name: the detailed body with doors, brake lamps,
// seated figures and sounds. BuildCar keeps a reference to its CarSpecific component.
void BuildParts(GameObject& root, const CarRow& row) {
    const CarShape c = ShapeOf(row.model);
    SedanParts drawn;
    SedanModel::BuildBody(drawn, c, &root);
    auto* parts = root.AddComponent<Game::Vehicle::CarSpecific>();
    parts->Name = row.model;
    // The extents come from the shape plus some margin. For the Jeep: length 2.2 + 1.0 = 3.2,
    // measured as half the shell, height 1.80 without margin, and width 1.96 + 0.5 = 2.46.
    parts->MaxLength = c.shellSize.z * 0.5f + 1.0f;
    parts->MaxHeight = c.shellBottom + c.shellSize.y + c.cabinSize.y;
    parts->MaxWidth = c.shellSize.x + 0.5f;
    parts->PlayerDriverStatusPosition = {-0.38f, c.shellBottom + 0.35f, -0.15f};
    // The hero sits at the wheel in the driver's seat.
    parts->PlayerOnlySkeleton = SeatSkeleton::Build(root.transform(), {-0.38f, c.shellBottom + 0.25f, -0.15f});
    parts->DriverStatusPosition = parts->PlayerDriverStatusPosition;
    parts->PitchOffset = row.model == VehicleList::Alpine ? 0.15f : row.model == VehicleList::Jeep ? -0.1f : 0.0f;
    // The lamps hang under the drawn body, so they move with it, and they start switched off.
    parts->Taillights = {BrakeLights(drawn.body, c)};
    parts->EngineSounds = EngineClips();
    parts->GearShiftSound = Audio::SoundLibrary::Get("GearShift");
    parts->BrakeSound = Audio::SoundLibrary::Get("BrakeSqueal");
    parts->BodyRenderers = PaintedRenderers(drawn.body);
    parts->GetOutAnimationTime = CarTemplates::DoorTime;
    parts->forceGetOutAnimationLength = DriverTemplates::ForcedGetOutTime;
    // Two figures are built at the same seat height as the hero's skeleton, one with the last
    // argument false for the living driver and one with true for the dead.
    parts->Skeleton = DriverTemplates::BuildSeatSkeleton(root, c.shellBottom + 0.25f, false);
    parts->SkeletonDead = DriverTemplates::BuildSeatSkeleton(root, c.shellBottom + 0.25f, true);
    // The Animator goes on the root because the door clips address "Body/DoorLeft" and
    // "Body/DoorRight" from there.
    auto* doors = root.AddComponent<Engine::Animator>();
    doors->SetRuntimeAnimatorController(DoorController());
    parts->CarAnimator = doors;
    parts->vehicleDoorSetting.animator = doors;
    parts->vehicleDoorSetting.setDefaultDoor(drawn.doorLeft->transform());
    parts->vehicleDoorSetting.doorRight = drawn.doorRight->transform();
}

// Builds what is left after the car is destroyed: one heavy body and four wheels with rigid bodies
// of their own, which the DestroyedCar component holds in a left and a right list.
void BuildWreck(GameObject& root, const CarRow& row) {
    const CarShape c = Burnt(ShapeOf(row.model));
    root.SetLayer(ProjectSettings::Layer("BigDynamic"));
    auto* body = root.AddComponent<Engine::RigidBody>();
    // A wreck weighs a fifth less than the car: 1800 becomes 1440 for the Jeep.
    body->SetMass(c.mass * 0.8f);
    body->SetDrag(0.2f);
    body->SetAngularDrag(1.0f);
    SedanParts drawn;
    SedanModel::BuildBody(drawn, c, &root);
    auto* shell = root.AddComponent<Engine::BoxCollider>();
    // The box covers the shell alone; the cabin above it has no collider here.
    shell->SetCenter({0, c.shellBottom + c.shellSize.y * 0.5f, 0});
    shell->SetSize(c.shellSize);
    auto* wreck = root.AddComponent<Game::Vehicle::DestroyedCar>();
    wreck->WheelPushStrength = 2500.0f;
    static const Models::ModelBuilder kit({{"Tyre", {0.05f, 0.05f, 0.05f, 1}}});
    for (int i = 0; i < 4; ++i) {
        // Even numbers are left and odd ones right, and the first two are the front pair. So 0 to
        // 3 are front left, front right, rear left and rear right.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        GameObject* wheel = GameObject::Create(side < 0 ? "WheelLeft" : "WheelRight", root.transform());
        wheel->SetLayer(root.layer());
        wheel->transform()->SetLocalPosition({side * c.wheelX, c.wheelRadius, i < 2 ? c.wheelZ : -c.wheelZ});
        kit.AddPart(wheel, {.name = "Tyre", .shape = Models::PartShape::Cylinder,
                            .size = {2 * c.wheelRadius, c.wheelWidth, 2 * c.wheelRadius}, .euler = {0, 0, 90}, .material = "Tyre"});
        // A sphere of the wheel's radius lets a loose wheel roll, whichever way it lands.
        wheel->AddComponent<Engine::SphereCollider>()->SetRadius(c.wheelRadius);
        auto* wheelBody = wheel->AddComponent<Engine::RigidBody>();
        wheelBody->SetMass(20.0f);
        (side < 0 ? wreck->LeftWheels : wreck->RightWheels).push_back(wheelBody);
    }
    // It burns on.
    GameObject* fire = Engine::Object::Instantiate(Engine::Templates::Get("CarFire"), root.transform());
    // The flames stand on top of the shell, a little ahead of the middle: at height 0.50 + 0.72 =
    // 1.22 on the Jeep.
    fire->transform()->SetLocalPosition({0, c.shellBottom + c.shellSize.y, 0.6f});
}

// Kind is the car kind: the robot car is one of its own.
template <typename Kind = Game::Vehicle::DrivableCar>
void BuildCar(GameObject& root, const CarRow& row) {
    const CarShape c = ShapeOf(row.model);
    // Has to come first. The rigid body and the layer read just below are taken from the root
    // after this call, and later steps hang their components on the objects it returns in parts.
    SedanParts parts = SedanModel::Build(root, c);
    const int bigDynamic = root.layer();
    auto* body = root.GetComponent<Engine::RigidBody>();
    body->SetDrag(CarTemplates::Drag);
    body->SetAngularDrag(1.0f);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);

    auto* car = root.AddComponent<Kind>();
    car->isPoliceCar = row.model == VehicleList::Police;
    car->VehicleControllerPrefab = Engine::Templates::Get("CarController");
    // The name built here must match the one given in RegisterTemplates, and that template must
    // carry a CarSpecific, which BuildParts adds.
    car->VehicleSpecificPrefab = Engine::Templates::Get(std::string("CarParts_") + row.name)->GetComponent<Game::Vehicle::CarSpecific>();
    car->SoundsPrefab = Engine::Templates::Get("CarSounds")->GetComponent<Game::Vehicle::VehicleSound>();
    // What stands in for it in a scene that swaps cars for the car-physics package's.
    car->VehicleRccPrefab = Engine::Templates::TryGet(PackageCarTemplate::Name);
    car->SimpleModel = parts.body;
    car->MaxSpeed = row.maxSpeed;
    car->Acceleration = row.acceleration;
    // Half the body's width plus 0.7 on either side: 0.93 + 0.7 = 1.63 for the Alpine.
    car->ExitLeftMinDistance = car->ExitRightMinDistance = c.shellSize.x * 0.5f + 0.7f;
    car->Tuning = true;
    car->BodyMaterials = PaintJobs(c);
    // Taken from this car's simple body. The detailed body in the parts template has its own list,
    // filled by BuildParts.
    car->BodyRenderers = PaintedRenderers(parts.body);
    car->bodyMaterialIndex = 0;  // the model's own colour; the paint shop draws others
    car->VehiclePoints.CenterOfMass = parts.centerOfMass->transform();
    car->VehiclePoints.TrafficDriverPosition = parts.trafficDriver->transform();
    for (GameObject* point : parts.enterFrom) car->VehiclePoints.EnterFromPositions.emplace_back(point->transform());
    car->VehiclePoints.JumpOutPosition = parts.jumpOut->transform();
    root.AddComponent<Game::Vehicle::SteeringWheels>()->Wheels = {parts.steeringWheels[0], parts.steeringWheels[1]};
    for (GameObject* tire : parts.tires) tire->AddComponent<Game::Vehicle::SimpleWheelController>();
    parts.source->AddComponent<Game::Vehicle::VehicleSource>();
    // What quest vehicle points react to while the hero drives.
    parts.source->AddComponent<CharacterSource>();

    // Parked, the car stands on a box under the body instead of its wheels.
    GameObject* substrate = GameObject::Create("Substrate", root.transform());
    substrate->SetLayer(bigDynamic);
    auto* stand = substrate->AddComponent<Engine::BoxCollider>();
    // The box fills the gap beneath the shell: its underside is always at 0.02 and its top at
    // shellBottom. For the Jeep it is 0.48 high, centred on 0.26, and so reaches from 0.02 to
    // 0.50.
    stand->SetCenter({0, c.shellBottom * 0.5f + 0.01f, 0});
    stand->SetSize({2.0f * c.wheelX, c.shellBottom - 0.02f, 2.0f * c.wheelZ + 0.4f});
    car->Wheels = parts.wheels;
    car->VehicleSubstrateColider = substrate;
    // The car starts parked, with the wheels off and the substrate box on.
    parts.wheels->SetActive(false);

    GameObject* water = GameObject::Create("WaterSensor", root.transform());
    water->SetLayer(bigDynamic);
    // The probe's radius equals the 0.3 added here, so its lowest point is level with the shell's
    // underside. Water has to come up that far to touch it.
    water->transform()->SetLocalPosition({0, c.shellBottom + 0.3f, 0});
    auto* probe = water->AddComponent<Engine::SphereCollider>();
    probe->SetRadius(0.3f);
    probe->SetIsTrigger(true);
    car->WaterSensor = water->AddComponent<WaterSensor>();

    // Health belongs to the object with the body's collider, not to the root.
    auto* status = parts.collider->AddComponent<Game::Vehicle::VehicleStatus>();
    status->Health.Setup(row.health, row.health);
    GameObject* smokePoint = Models::ModelBuilder::AddPoint(parts.collider, "SmokePoint",
                                                            {0, c.shellBottom + c.shellSize.y, c.shellSize.z * 0.5f - 0.7f});
    // The smoke rises from the top of the shell, 0.7 behind its front edge: at y = 1.22 and z =
    // 2.2 - 0.7 = 1.5 on the Jeep.
    status->SmokePoint = smokePoint;
    status->CarSmokes = {{Game::Vehicle::SmokeState::Low, Engine::Templates::Get("CarSmokeLow")},
                         {Game::Vehicle::SmokeState::Medium, Engine::Templates::Get("CarSmokeMedium")},
                         {Game::Vehicle::SmokeState::Critical, Engine::Templates::Get("CarSmokeCritical")}};
    // The wreck is found by the row's name, so a car and its wreck come from the same shape.
    status->DestroyReplace = Engine::Templates::Get(std::string("Wreck_") + row.name);
    status->DestroyOffset = {0, 0.3f, 0};
    status->Explosion = Engine::Templates::Get("CarExplosion");

    // Relies on the lamps of the light bar, which ShapeOf asks for on this same model. The lamps
    // start dark and the sound silent, leaving both to the siren component.
    if (car->isPoliceCar) {
        auto* siren = root.AddComponent<Game::Vehicle::PoliceSiren>();
        siren->BlueLight = parts.lightBarBlue;
        siren->RedLight = parts.lightBarRed;
        siren->BlueMark = Models::ModelBuilder::AddPoint(&root, "MapMarkBlue", {0, 3, 0});
        siren->RedMark = Models::ModelBuilder::AddPoint(&root, "MapMarkRed", {0, 3, 0});
        auto* audio = root.AddComponent<Engine::AudioSource>();
        audio->SetPlayOnAwake(false);
        // Fully positional and looping, so the siren is heard from where the car is and goes on
        // until stopped.
        audio->SetSpatialBlend(1.0f);
        audio->SetLoop(true);
        siren->SirenAudioSource = audio;
        siren->SirenSound = Audio::SoundLibrary::Get("Siren");
        parts.lightBarBlue->SetActive(false);
        parts.lightBarRed->SetActive(false);
    }
}

// One controller template serves all the cars here: each of them looks it up as "CarController".
void BuildController(GameObject& root) {
    // The vehicle camera with its "Default" set (the controller's defaults).
    auto* controller = root.AddComponent<Game::Vehicle::CarController>();
    CarTemplates::AddControllerSounds(root, *controller);
    controller->ScratchParticles = Engine::Templates::Get("ScratchSparks");
    auto stopped = Engine::PhysicMaterial::Create("CarStopped");
    stopped->SetStaticFriction(0.9f);
    stopped->SetDynamicFriction(0.8f);
    controller->standartFrictionMaterial = stopped;
}

}  // namespace

// The robot car is not among these, as it has its own row and its own registration. The table
// lives as long as the program, so the span stays valid.
std::span<const CarRow> CarTemplates::Cars() { return kCars; }

// Puts two audio sources on the same object, first the engine's and then the brakes', and stores
// each in the controller. Both loop and wait to be started. The engine is only partly positional
// at 0.6, while the brakes are fully so.
void CarTemplates::AddControllerSounds(GameObject& root, Game::Vehicle::VehicleController& controller) {
    for (bool engine : {true, false}) {
        auto* audio = root.AddComponent<Engine::AudioSource>();
        audio->SetPlayOnAwake(false);
        audio->SetLoop(true);
        audio->SetSpatialBlend(engine ? 0.6f : 1.0f);
        (engine ? controller.EngineAudioSource : controller.BrakeAudioSource) = audio;
    }
}

// Both forms share one row, so speed, health, parts and wreck are the same, and just the car
// component differs.
void CarTemplates::BuildRobotCar(GameObject& root, bool heroForm) {
    if (heroForm) {
        BuildCar<Game::Vehicle::DrivableCarForTransformer>(root, kRobotCar);
    } else {
        BuildCar(root, kRobotCar);
    }
}

// Effects, controller and sounds come first, and in each row the parts and the wreck come before
// the car. BuildCar looks these up by name, so this order keeps them ready for it.
void CarTemplates::RegisterTemplates() {
    Effects::VehicleEffects::RegisterTemplates();
    Engine::Templates::Register("CarController", [](GameObject& root) { BuildController(root); });
    Engine::Templates::Register("CarSounds", [](GameObject& root) {
        auto* sounds = root.AddComponent<Game::Vehicle::VehicleSound>();
        // Holds the clip of gear 0 alone; the full set for the gears is in each car's CarSpecific.
        sounds->EngineSounds = {Audio::SoundLibrary::Get("EngineGear0")};
        sounds->GearShiftSound = Audio::SoundLibrary::Get("GearShift");
    });
    for (const CarRow& row : kCars) {
        // The row is captured by value, so each builder keeps its own copy and does not depend on
        // the loop variable.
        Engine::Templates::Register(std::string("CarParts_") + row.name, [row](GameObject& root) { BuildParts(root, row); });
        Engine::Templates::Register(std::string("Wreck_") + row.name, [row](GameObject& root) { BuildWreck(root, row); });
        Engine::Templates::Register(TemplateName(row), [row](GameObject& root) { BuildCar(root, row); });
    }
    Engine::Templates::Register(std::string("CarParts_") + kRobotCar.name, [](GameObject& root) { BuildParts(root, kRobotCar); });
    Engine::Templates::Register(std::string("Wreck_") + kRobotCar.name, [](GameObject& root) { BuildWreck(root, kRobotCar); });
    // The registered template is the hero's form. The plain form is made by calling BuildRobotCar
    // with false.
    Engine::Templates::Register(TemplateName(kRobotCar), [](GameObject& root) { BuildRobotCar(root, true); });
}

}  // namespace Content::Vehicles
