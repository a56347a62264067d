/*
 * Registers the builders for what the vehicle kit is fed: a sedan model made of simple shapes, a
 * bare traffic car, wheel colliders, rigid bodies, a door and a data object that ties them
 * together. Most builders stand alone and add a few components. The data object's builder is the
 * exception, as it looks the other templates up by name and stores them, or components on them, in
 * its settings. The names it uses must therefore be registered before it is built.
 */
#include "content/templates/vehiclekit/VehicleKitTemplates.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "game/tools/vehiclekit/QVK_DataObject.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <array>

namespace Content::VehicleKit {

using Engine::GameObject;
using Engine::Vector3;
using Models::ModelBuilder;
using Models::PartShape;

namespace {

// The one list behind both Models() and the registration loop. A name added here is offered to the
// kit and also built by BuildSedanModel.
constexpr std::array<const char*, 1> kModels{"Sedan_Blue_LOD0"};

const ModelBuilder& Kit() {
    static const ModelBuilder kit({{"Paint", {0.15f, 0.32f, 0.72f, 1}},
                                   {"Glass", {0.16f, 0.22f, 0.30f, 1}},
                                   {"Tyre", {0.08f, 0.08f, 0.09f, 1}},
                                   {"Headlight", {0.95f, 0.93f, 0.80f, 1}},
                                   {"Burnt", {0.05f, 0.045f, 0.04f, 1}}});
    return kit;
}

// A model as it comes from the modeller, pivoted for the kit: the body, the wheel group, and extras.
void BuildSedanModel(GameObject& root) {
    const ModelBuilder& kit = Kit();
    // The children of root are created in the order Body, WheelGroup, Lights. That order gives
    // them their child indices 0, 1 and 2, so a new group belongs after these.
    GameObject* body = GameObject::Create("Body", root.transform());
    kit.AddPart(body, {.name = "Shell", .shape = PartShape::RoundedBox, .position = {0, 0.58f, 0}, .size = {1.80f, 0.56f, 4.40f},
                       .material = "Paint", .radius = 0.08f});
    // The cabin rests on the shell: the shell's top is 0.58 + 0.28 = 0.86, and the cabin's
    // underside is 1.09 - 0.23 = 0.86. Moving or resizing one means adjusting the other.
    kit.AddPart(body, {.name = "Cabin", .shape = PartShape::Wedge, .position = {0, 1.09f, -0.2f}, .size = {1.56f, 0.46f, 2.40f},
                       .material = "Glass", .topFront = 0.7f, .topBack = 0.45f});
    GameObject* doors = GameObject::Create("Doors", body->transform());
    kit.AddPart(doors, {.name = "Door_L", .shape = PartShape::Box, .position = {-0.91f, 0.62f, 0.35f}, .size = {0.04f, 0.5f, 1.1f},
                        .material = "Paint"});
    GameObject* wheels = GameObject::Create("WheelGroup", root.transform());
    // Positions and names are matched by index. The height 0.33 is half the 0.66 tyre diameter, so
    // the tyres touch y = 0, and the axles lie 1.38 + 1.37 = 2.75 apart.
    const std::array<Vector3, 4> at{Vector3{-0.8f, 0.33f, 1.38f}, {0.8f, 0.33f, 1.38f}, {-0.8f, 0.33f, -1.37f}, {0.8f, 0.33f, -1.37f}};
    const std::array<const char*, 4> names{"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    // The 90 degree turn about z lays each cylinder on its side, so its axis runs across the car
    // like an axle.
    for (std::size_t i = 0; i < at.size(); ++i)
        kit.AddPart(wheels, {.name = names[i], .shape = PartShape::Cylinder, .position = at[i], .size = {0.66f, 0.22f, 0.66f},
                             .euler = {0, 0, 90}, .material = "Tyre"});
    GameObject* lights = GameObject::Create("Lights", root.transform());
    kit.AddPart(lights, {.name = "Headlights", .shape = PartShape::Box, .position = {0, 0.7f, 2.2f}, .size = {1.5f, 0.12f, 0.04f},
                         .material = "Headlight"});
}

// The plain template car: the vehicle components, the boxes the kit fits, and the reference points.
void BuildTrafficCar(GameObject& root) {
    const int bigDynamic = ProjectSettings::Layer("BigDynamic");
    root.SetLayer(bigDynamic);
    root.AddComponent<Engine::RigidBody>()->SetMass(1200.0f);
    root.AddComponent<Game::Vehicle::DrivableCar>();
    root.AddComponent<Game::Vehicle::SteeringWheels>();
    GameObject* source = GameObject::Create("Source", root.transform());
    // Neither this box nor the one on Collider gets a size or centre here. This one is a trigger
    // and does not block anything, while the other is the solid body of the car.
    source->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    GameObject* collider = GameObject::Create("Collider", root.transform());
    collider->SetLayer(bigDynamic);
    collider->AddComponent<Engine::BoxCollider>();
    // The status component sits on the object with the solid box, not on the root.
    collider->AddComponent<Game::Vehicle::VehicleStatus>();
    GameObject* points = GameObject::Create("Points", root.transform());
    // Points are in the car's own space, with negative x on the left: the driver sits 0.38 left of
    // the middle, and the jump-out point lies 2.2 to the left, well outside a body 1.8 wide.
    ModelBuilder::AddPoint(points, "TrafficDriver", {-0.38f, 0, -0.15f});
    ModelBuilder::AddPoint(points, "JumpOut", {-2.2f, 0, -0.15f});
    ModelBuilder::AddPoint(points, "COM", {0, 0, 0});
}

// Front and rear wheels share mass and spring, and differ in nothing but the suspension distance
// passed in.
void BuildWheel(GameObject& root, float suspension) {
    auto* wheel = root.AddComponent<Engine::WheelCollider>();
    wheel->SetMass(20.0f);
    wheel->SetSuspensionDistance(suspension);
    wheel->SetSuspensionSpring({35000.0f, 4500.0f, 0.5f});
}

// Gathers the kit's settings. The results of Get are used at once, so each name must already be
// registered and its template must carry the component asked for.
void BuildDataObject(GameObject& root) {
    auto* data = root.AddComponent<Game::Tools::QVK_DataObject>();
    data->destruction_data.destroyedBlackMat = Kit().MaterialFor("Burnt");
    // These are components living on the templates themselves, not fresh copies, so a change made
    // through them would change the template.
    data->destruction_data.body_rb = Engine::Templates::Get(VehicleKitTemplates::BodyRigidBody)->GetComponent<Engine::RigidBody>();
    data->destruction_data.wheel_rb = Engine::Templates::Get(VehicleKitTemplates::WheelRigidBody)->GetComponent<Engine::RigidBody>();
    data->specificCar_data.prefix = "Specific";
    data->specificCar_data.specificCarPrefab = Engine::Templates::Get(VehicleKitTemplates::SpecificCar);
    data->specificCar_data.animDoorPrefab = Engine::Templates::Get(VehicleKitTemplates::DoorHinge);
    auto& traffic = data->mainTrafficCar_data;
    traffic.frontWheelRef = Engine::Templates::Get(VehicleKitTemplates::FrontWheel)->GetComponent<Engine::WheelCollider>();
    traffic.rearWheelRef = Engine::Templates::Get(VehicleKitTemplates::RearWheel)->GetComponent<Engine::WheelCollider>();
    traffic.mainTrDefaultprefab = Engine::Templates::Get(VehicleKitTemplates::TrafficCar);
    traffic.trPrefix = "Traffic";
    traffic.colliderLayer1 = ProjectSettings::Layer("BigDynamic");
    traffic.colliderLayer2 = ProjectSettings::Layer("Tire");
    traffic.carColMat = std::make_shared<Engine::PhysicMaterial>("CarBody");
    traffic.pointsOffset = 0.3f;
    traffic.comOffset = {0.0f, 0.45f, 0.1f};
}

}  // namespace

std::span<const char* const> VehicleKitTemplates::Models() { return kModels; }

// The data object comes last, after the templates its builder looks up, so the lookups hold
// whenever that builder is run.
void VehicleKitTemplates::RegisterTemplates() {
    for (const char* model : kModels) Engine::Templates::Register(model, BuildSedanModel);
    Engine::Templates::Register(TrafficCar, BuildTrafficCar);
    Engine::Templates::Register(FrontWheel, [](GameObject& root) { BuildWheel(root, 0.213f); });
    Engine::Templates::Register(RearWheel, [](GameObject& root) { BuildWheel(root, 0.25f); });
    Engine::Templates::Register(BodyRigidBody, [](GameObject& root) { root.AddComponent<Engine::RigidBody>()->SetMass(1000.0f); });
    Engine::Templates::Register(WheelRigidBody, [](GameObject& root) { root.AddComponent<Engine::RigidBody>()->SetMass(20.0f); });
    Engine::Templates::Register(SpecificCar, [](GameObject& root) { root.AddComponent<Game::Vehicle::CarSpecific>(); });
    Engine::Templates::Register(DoorHinge, [](GameObject& root) { root.AddComponent<Engine::Animator>(); });
    Engine::Templates::Register(DataObject, BuildDataObject);
}

}  // namespace Content::VehicleKit
