#include "content/templates/vehicles/SedanModel.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace Content::Vehicles {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Models::ModelBuilder;
using Models::ModelPart;
using Models::PartShape;

// The body's measures (metres): the shell from 0.30 to 0.86 above the ground, the cabin on it.
constexpr float kShellBottom = 0.30f, kShellHeight = 0.56f;
constexpr Vector3 kShellSize{1.80f, kShellHeight, 4.40f};
constexpr float kShellY = kShellBottom + kShellHeight * 0.5f;
constexpr float kCabinHeight = 0.46f;
constexpr Vector3 kCabinSize{1.56f, kCabinHeight, 2.40f};
constexpr float kCabinZ = -0.20f, kCabinFront = 0.70f, kCabinBack = 0.45f;
constexpr float kWheelX = 0.78f, kWheelZ = 1.35f;

ModelPart Shell() {
    return {.name = "Shell", .shape = PartShape::RoundedBox, .position = {0, kShellY, 0}, .size = kShellSize,
            .material = "Paint", .radius = 0.04f};
}

ModelPart Cabin() {
    return {.name = "Cabin", .shape = PartShape::Wedge,
            .position = {0, kShellBottom + kShellHeight + kCabinHeight * 0.5f, kCabinZ}, .size = kCabinSize,
            .material = "Glass", .topFront = kCabinFront, .topBack = kCabinBack};
}

ModelPart Box(const char* name, const Vector3& position, const Vector3& size, const char* material) {
    return {.name = name, .shape = PartShape::Box, .position = position, .size = size, .material = material};
}

const ModelBuilder& Kit() {
    static const ModelBuilder kit({{"Paint", {0.72f, 0.12f, 0.10f, 1}},
                                   {"Glass", {0.16f, 0.22f, 0.30f, 1}},
                                   {"Trim", {0.14f, 0.14f, 0.15f, 1}},
                                   {"Headlight", {0.95f, 0.93f, 0.80f, 1}},
                                   {"Taillight", {0.80f, 0.05f, 0.05f, 1}},
                                   {"Tyre", {0.08f, 0.08f, 0.09f, 1}},
                                   {"Rim", {0.65f, 0.66f, 0.68f, 1}}});
    return kit;
}

void BuildBody(SedanParts& car) {
    const ModelBuilder& kit = Kit();
    car.body = GameObject::Create("Body", car.root->transform());
    car.body->SetLayer(car.root->layer());
    kit.AddPart(car.body, Shell());
    kit.AddPart(car.body, Cabin());
    const float roofTop = kShellBottom + kShellHeight + kCabinHeight;
    const float roofBack = kCabinZ - kCabinSize.z * 0.5f + kCabinBack, roofFront = kCabinZ + kCabinSize.z * 0.5f - kCabinFront;
    kit.AddPart(car.body, Box("Roof", {0, roofTop + 0.015f, 0.5f * (roofBack + roofFront)},
                              {1.50f, 0.03f, roofFront - roofBack}, "Paint"));
    const float front = kShellSize.z * 0.5f;
    kit.AddPart(car.body, Box("FrontBumper", {0, 0.40f, front + 0.01f}, {1.76f, 0.16f, 0.06f}, "Trim"));
    kit.AddPart(car.body, Box("RearBumper", {0, 0.40f, -front - 0.01f}, {1.76f, 0.16f, 0.06f}, "Trim"));
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(car.body, Box(side < 0 ? "Headlight_L" : "Headlight_R", {side * 0.58f, 0.72f, front + 0.005f},
                                  {0.30f, 0.10f, 0.03f}, "Headlight"));
    }
    car.taillights = GameObject::Create("Taillights", car.body->transform());
    car.taillights->SetLayer(car.root->layer());
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(car.taillights, Box(side < 0 ? "Taillight_L" : "Taillight_R", {side * 0.60f, 0.72f, -front - 0.005f},
                                        {0.30f, 0.10f, 0.03f}, "Taillight"));
    }
    // Front doors hinge at their front edge; the panel stands 2 cm proud of the shell.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* hinge = ModelBuilder::AddPoint(car.body, side < 0 ? "DoorLeft" : "DoorRight",
                                                   {side * kShellSize.x * 0.5f, 0, 0.40f});
        kit.AddPart(hinge, Box("Panel", {side * 0.005f, kShellY + 0.02f, -0.55f}, {0.03f, 0.48f, 1.10f}, "Paint"));
        (side < 0 ? car.doorLeft : car.doorRight) = hinge;
    }
}

void BuildColliders(SedanParts& car) {
    // The whole car, wheels and doors included.
    car.source = GameObject::Create("Source", car.root->transform());
    car.source->SetLayer(car.root->layer());
    auto* source = car.source->AddComponent<Engine::BoxCollider>();
    const float top = kShellBottom + kShellHeight + kCabinHeight + 0.03f;
    source->SetCenter({0, top * 0.5f, 0});
    source->SetSize({kShellSize.x + 0.04f, top, kShellSize.z + 0.08f});
    source->SetIsTrigger(true);

    car.collider = GameObject::Create("Collider", car.root->transform());
    car.collider->SetLayer(car.root->layer());
    auto* shell = car.collider->AddComponent<Engine::BoxCollider>();
    shell->SetCenter({0, kShellY, 0});
    shell->SetSize(kShellSize);
    ModelBuilder::AddCollider(car.collider, Cabin());
}

void BuildPoints(SedanParts& car) {
    car.points = ModelBuilder::AddPoint(car.root, "Points", {0, SedanModel::PointsHeight, 0});
    auto point = [&car](const char* name, float x, float z) {
        return ModelBuilder::AddPoint(car.points, name, {x, SedanModel::PointsOffset, z}, {0, x < 0 ? 90.0f : -90.0f, 0});
    };
    car.enterFrom = std::array<GameObject*, 5>{point("EnterLeft", -1.30f, -0.15f), point("EnterRight", 1.30f, -0.15f),
                     point("ForcedExit", -1.60f, -0.15f), point("Carjack", -1.05f, 0.35f),
                     point("DeadDriverExit", -1.30f, -0.90f)};
    car.trafficDriver = point("TrafficDriver", -0.38f, -0.15f);
    car.jumpOut = point("JumpOut", -2.20f, -0.15f);
    car.centerOfMass = ModelBuilder::AddPoint(car.points, "COM", SedanModel::ComOffset - Vector3(0, SedanModel::PointsHeight, 0));
}

void BuildWheels(SedanParts& car) {
    const ModelBuilder& kit = Kit();
    car.wheels = ModelBuilder::AddPoint(car.root, "Wheels", Vector3::zero);
    const int tireLayer = ProjectSettings::Layer("Tire");
    const char* const names[4] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * kWheelX, z = i < 2 ? kWheelZ : -kWheelZ;
        GameObject* tire = GameObject::Create(std::string("Tire_") + names[i], car.wheels->transform());
        tire->SetLayer(tireLayer);
        tire->transform()->SetLocalPosition({x, SedanModel::WheelRadius + SedanModel::TireOffset, z});
        auto* wheel = tire->AddComponent<Engine::WheelCollider>();
        wheel->SetRadius(SedanModel::WheelRadius);
        // Resting at half its travel, the wheel sits where it is drawn.
        wheel->SetSuspensionDistance(2.0f * SedanModel::TireOffset);
        wheel->SetSuspensionSpring({35000.0f, 4500.0f, 0.5f});
        if (i < 2) car.steeringWheels.push_back(wheel);
        GameObject* pivot = ModelBuilder::AddPoint(tire, "wPivot_" + std::to_string(i + 1), {0, -SedanModel::TireOffset, 0});
        kit.AddPart(pivot, {.name = "Wheel", .shape = PartShape::Cylinder, .size = {2 * SedanModel::WheelRadius, SedanModel::WheelWidth, 2 * SedanModel::WheelRadius},
                            .euler = {0, 0, 90}, .material = "Tyre"});
        kit.AddPart(pivot, {.name = "Rim", .shape = PartShape::Cylinder, .size = {0.36f, SedanModel::WheelWidth + 0.01f, 0.36f},
                            .euler = {0, 0, 90}, .material = "Rim"});
        car.tires[static_cast<std::size_t>(i)] = tire;
        car.pivots[static_cast<std::size_t>(i)] = pivot;
    }
}

}  // namespace

SedanParts SedanModel::Build(GameObject& root) {
    SedanParts car;
    car.root = &root;
    root.SetLayer(ProjectSettings::Layer("BigDynamic"));
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetMass(Mass);
    BuildBody(car);
    BuildColliders(car);
    BuildPoints(car);
    BuildWheels(car);
    body->SetCenterOfMass(root.transform()->InverseTransformPoint(car.centerOfMass->transform()->position()));
    return car;
}

void SedanModel::RegisterTemplate() {
    Engine::Templates::Register("Sedan", [](GameObject& root) { Build(root); });
}

}  // namespace Content::Vehicles
