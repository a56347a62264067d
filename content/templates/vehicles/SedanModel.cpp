/*
 * Assembles a drivable car body from a CarShape: drawn parts, colliders, entry markers and four
 * sprung wheels. Build puts the rigid body on the root and then runs the four builders, which pass
 * their objects on to each other and to the caller through one SedanParts. Heights are measured
 * from the ground at the root's origin, and most positions derive from the shape, so a new measure
 * moves the parts that depend on it. Materials come from a cache of kits keyed by colour.
 */
#include "content/templates/vehicles/SedanModel.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace Content::Vehicles {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Models::ModelBuilder;
using Models::ModelPart;
using Models::PartShape;

using Kit = std::map<std::string, Engine::Color>;

ModelPart Box(const char* name, const Vector3& position, const Vector3& size, const char* material) {
    return {.name = name, .shape = PartShape::Box, .position = position, .size = size, .material = material};
}

// Height of the shell's centre, shared by the drawn shell, its collider and the door panels so
// that they stay aligned. The default shape gives 0.30 + 0.28 = 0.58.
float ShellY(const CarShape& c) { return c.shellBottom + c.shellSize.y * 0.5f; }

ModelPart Shell(const CarShape& c) {
    return {.name = "Shell", .shape = PartShape::RoundedBox, .position = {0, ShellY(c), 0},
            .size = c.shellSize, .material = "Paint", .radius = 0.04f};
}

// The wedge stands on the shell's top: by default its centre is at 0.30 + 0.56 + 0.23 = 1.09.
// BuildColliders uses the same part for the cabin's hull, so a change here alters both the look
// and the collision.
ModelPart Cabin(const CarShape& c) {
    return {.name = "Cabin", .shape = PartShape::Wedge,
            .position = {0, c.shellBottom + c.shellSize.y + c.cabinSize.y * 0.5f, c.cabinZ},
            .size = c.cabinSize, .material = "Glass", .topFront = c.cabinFront,
            .topBack = c.cabinBack};
}

// One kit per body and glass colour: models of the same colours share their materials.
const ModelBuilder& KitFor(const CarShape& c) {
    // The map lives as long as the program and nothing is erased from it. Each kit sits behind its
    // own pointer, so a returned reference stays valid while further kits are added.
    static std::map<std::array<float, 8>, std::unique_ptr<ModelBuilder>> kits;
    // Only paint and glass are in the key because the remaining colours are the same in every kit.
    // A further colour taken from the shape would have to join the key, or cars would share the
    // wrong material.
    const std::array<float, 8> key{c.paint.r, c.paint.g, c.paint.b, c.paint.a, c.glass.r, c.glass.g, c.glass.b, c.glass.a};
    auto& kit = kits[key];
    if (!kit) {
        kit = std::make_unique<ModelBuilder>(Kit{{"Paint", c.paint},
                                                 {"Glass", c.glass},
                                                 {"Trim", {0.14f, 0.14f, 0.15f, 1}},
                                                 {"Headlight", {0.95f, 0.93f, 0.80f, 1}},
                                                 {"Taillight", {0.80f, 0.05f, 0.05f, 1}},
                                                 {"LightBlue", {0.10f, 0.25f, 1.00f, 1}},
                                                 {"LightRed", {1.00f, 0.08f, 0.05f, 1}},
                                                 {"Tyre", {0.08f, 0.08f, 0.09f, 1}},
                                                 {"Rim", {0.65f, 0.66f, 0.68f, 1}}});
    }
    return *kit;
}

void BuildColliders(SedanParts& car, const CarShape& c) {
    // The whole car, wheels and doors included.
    car.source = GameObject::Create("Source", car.root->transform());
    car.source->SetLayer(car.root->layer());
    auto* source = car.source->AddComponent<Engine::BoxCollider>();
    // The box reaches from the ground to just over the roof panel: by default 0.30 + 0.56 + 0.46 +
    // 0.03 = 1.35, and 1.47 with a light bar.
    const float top = c.shellBottom + c.shellSize.y + c.cabinSize.y + (c.lightBar ? 0.15f : 0.03f);
    source->SetCenter({0, top * 0.5f, 0});
    // The margins cover what stands out of the shell: 2 cm of door panel on each side, and 4 cm of
    // bumper at the front and at the back.
    source->SetSize({c.shellSize.x + 0.04f, top, c.shellSize.z + 0.08f});
    source->SetIsTrigger(true);

    car.collider = GameObject::Create("Collider", car.root->transform());
    car.collider->SetLayer(car.root->layer());
    auto* shell = car.collider->AddComponent<Engine::BoxCollider>();
    shell->SetCenter({0, ShellY(c), 0});
    shell->SetSize(c.shellSize);
    ModelBuilder::AddCollider(car.collider, Cabin(c));
}

void BuildPoints(SedanParts& car, const CarShape& c) {
    // The group lies 0.3 below the root and its markers 0.3 above the group, which puts them back
    // on the ground at height 0.
    car.points = ModelBuilder::AddPoint(car.root, "Points", {0, SedanModel::PointsHeight, 0});
    auto point = [&car](const char* name, float x, float z) {
        // Markers on the left are turned by 90 degrees and those on the right by -90, so both face
        // the car.
        return ModelBuilder::AddPoint(car.points, name, {x, SedanModel::PointsOffset, z}, {0, x < 0 ? 90.0f : -90.0f, 0});
    };
    const float side = c.shellSize.x * 0.5f;
    // The order is the contract: users address these entries by index, as listed at
    // SedanParts::enterFrom.
    car.enterFrom = std::array<GameObject*, 5>{point("EnterLeft", -side - 0.40f, -0.15f), point("EnterRight", side + 0.40f, -0.15f),
                                               point("ForcedExit", -side - 0.70f, -0.15f), point("Carjack", -side - 0.15f, 0.35f),
                                               point("DeadDriverExit", -side - 0.40f, -0.90f)};
    // The driver's seat faces the road: whoever sits there looks (and an autopilot senses) where the car goes.
    car.trafficDriver = ModelBuilder::AddPoint(car.points, "TrafficDriver", {-0.38f, SedanModel::PointsOffset, -0.15f});
    car.jumpOut = point("JumpOut", -side - 1.30f, -0.15f);
    // comOffset is measured from the root, so the group's height is taken off again: 0.45 - (-0.3)
    // = 0.75 below Points, which is 0.45 above the ground.
    car.centerOfMass = ModelBuilder::AddPoint(car.points, "COM", c.comOffset - Vector3(0, SedanModel::PointsHeight, 0));
}

void BuildWheels(SedanParts& car, const CarShape& c) {
    const ModelBuilder& kit = KitFor(c);
    car.wheels = ModelBuilder::AddPoint(car.root, "Wheels", Vector3::zero);
    const int tireLayer = ProjectSettings::Layer("Tire");
    const char* const names[4] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
        // Even indices are on the left and the first two are in front, matching the order of the
        // names. Index 2, for example, is RL at (-wheelX, -wheelZ).
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * c.wheelX, z = i < 2 ? c.wheelZ : -c.wheelZ;
        GameObject* tire = GameObject::Create(std::string("Tire_") + names[i], car.wheels->transform());
        tire->SetLayer(tireLayer);
        tire->transform()->SetLocalPosition({x, c.wheelRadius + c.tireOffset, z});
        auto* wheel = tire->AddComponent<Engine::WheelCollider>();
        wheel->SetRadius(c.wheelRadius);
        // Resting at half its travel, the wheel sits where it is drawn.
        wheel->SetSuspensionDistance(2.0f * c.tireOffset);
        // The springs carry the car's weight at that travel whatever its mass.
        const float scale = c.mass / SedanModel::Mass;
        // Spring and damper scale together with the mass. A car of 1800 gets 1.5 times both, 52500
        // and 6750, and so settles like the 1200 sedan.
        wheel->SetSuspensionSpring({35000.0f * scale, 4500.0f * scale, 0.5f});
        if (i < 2) car.steeringWheels.push_back(wheel);
        // The pivot undoes the tire's raise: by default the tire is at 0.4365 and the pivot at
        // 0.33, one radius above the ground, so the drawn wheel touches it.
        GameObject* pivot = ModelBuilder::AddPoint(tire, "wPivot_" + std::to_string(i + 1), {0, -c.tireOffset, 0});
        kit.AddPart(pivot, {.name = "Wheel", .shape = PartShape::Cylinder, .size = {2 * c.wheelRadius, c.wheelWidth, 2 * c.wheelRadius},
                            .euler = {0, 0, 90}, .material = "Tyre"});
        // The ratio keeps the rim in proportion: a radius of 0.33 gives a rim 0.36 across. The
        // extra centimetre of width lets it show on both faces of the tyre.
        kit.AddPart(pivot, {.name = "Rim", .shape = PartShape::Cylinder, .size = {c.wheelRadius * (0.36f / 0.33f), c.wheelWidth + 0.01f, c.wheelRadius * (0.36f / 0.33f)},
                            .euler = {0, 0, 90}, .material = "Rim"});
        car.tires[static_cast<std::size_t>(i)] = tire;
        car.pivots[static_cast<std::size_t>(i)] = pivot;
    }
}

}  // namespace

// Fills in only the body, the taillights, the doors and, if the shape has one, the light bar. It
// does not read car.root, so it can be called with an empty SedanParts and another parent, whose
// layer the body takes.
void SedanModel::BuildBody(SedanParts& car, const CarShape& c, GameObject* parent) {
    const ModelBuilder& kit = KitFor(c);
    car.body = GameObject::Create("Body", parent->transform());
    car.body->SetLayer(parent->layer());
    kit.AddPart(car.body, Shell(c));
    kit.AddPart(car.body, Cabin(c));
    const float roofTop = c.shellBottom + c.shellSize.y + c.cabinSize.y;
    // The wedge's top is shorter than its base by cabinBack and cabinFront. By default it runs
    // from -0.95 to 0.30, so the roof panel is 1.25 long and centred at -0.325.
    const float roofBack = c.cabinZ - c.cabinSize.z * 0.5f + c.cabinBack;
    const float roofFront = c.cabinZ + c.cabinSize.z * 0.5f - c.cabinFront;
    kit.AddPart(car.body, Box("Roof", {0, roofTop + 0.015f, 0.5f * (roofBack + roofFront)},
                              {c.cabinSize.x - 0.06f, 0.03f, roofFront - roofBack}, "Paint"));
    const float front = c.shellSize.z * 0.5f, width = c.shellSize.x;
    const float lampY = c.shellBottom + c.shellSize.y - 0.14f;
    kit.AddPart(car.body, Box("FrontBumper", {0, c.shellBottom + 0.10f, front + 0.01f}, {width - 0.04f, 0.16f, 0.06f}, "Trim"));
    kit.AddPart(car.body, Box("RearBumper", {0, c.shellBottom + 0.10f, -front - 0.01f}, {width - 0.04f, 0.16f, 0.06f}, "Trim"));
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(car.body, Box(side < 0 ? "Headlight_L" : "Headlight_R", {side * (width * 0.5f - 0.32f), lampY, front + 0.005f},
                                  {0.30f, 0.10f, 0.03f}, "Headlight"));
    }
    car.taillights = GameObject::Create("Taillights", car.body->transform());
    car.taillights->SetLayer(parent->layer());
    for (float side : {-1.0f, 1.0f}) {
        kit.AddPart(car.taillights, Box(side < 0 ? "Taillight_L" : "Taillight_R", {side * (width * 0.5f - 0.30f), lampY, -front - 0.005f},
                                        {0.30f, 0.10f, 0.03f}, "Taillight"));
    }
    // Front doors hinge at their front edge; the panel stands 2 cm proud of the shell.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* hinge = ModelBuilder::AddPoint(car.body, side < 0 ? "DoorLeft" : "DoorRight", {side * width * 0.5f, 0, 0.40f});
        // The panel's centre is 0.55 behind the hinge and its length is 1.10, so its front edge
        // lies exactly on the pivot. Centred on the hinge, it would turn about its middle.
        kit.AddPart(hinge, Box("Panel", {side * 0.005f, ShellY(c) + 0.02f, -0.55f}, {0.03f, c.shellSize.y - 0.08f, 1.10f}, "Paint"));
        (side < 0 ? car.doorLeft : car.doorRight) = hinge;
    }
    // Without a light bar both lamp pointers stay null, so callers have to check them or the
    // shape.
    if (c.lightBar) {
        GameObject* bar = ModelBuilder::AddPoint(car.body, "LightBar", {0, roofTop + 0.03f, 0.5f * (roofBack + roofFront)});
        kit.AddPart(bar, Box("Base", {0, 0.03f, 0}, {1.10f, 0.06f, 0.24f}, "Trim"));
        // Both groups sit at the bar's origin and the lamps inside them carry the offset to the
        // left or right.
        car.lightBarBlue = ModelBuilder::AddPoint(bar, "Blue", Vector3::zero);
        car.lightBarRed = ModelBuilder::AddPoint(bar, "Red", Vector3::zero);
        kit.AddPart(car.lightBarBlue, Box("Lamp", {-0.30f, 0.10f, 0}, {0.42f, 0.08f, 0.20f}, "LightBlue"));
        kit.AddPart(car.lightBarRed, Box("Lamp", {0.30f, 0.10f, 0}, {0.42f, 0.08f, 0.20f}, "LightRed"));
    }
}

SedanParts SedanModel::Build(GameObject& root) { return Build(root, CarShape{}); }

SedanParts SedanModel::Build(GameObject& root, const CarShape& shape) {
    SedanParts car;
    car.root = &root;
    // Set before the builders run, because the colliders and the body copy the root's layer.
    root.SetLayer(ProjectSettings::Layer("BigDynamic"));
    auto* body = root.AddComponent<Engine::RigidBody>();
    body->SetMass(shape.mass);
    BuildBody(car, shape, &root);
    BuildColliders(car, shape);
    BuildPoints(car, shape);
    BuildWheels(car, shape);
    // Possible only after BuildPoints has made the marker. Its world position is converted back
    // into the root's space, so the result does not depend on where the root stands.
    body->SetCenterOfMass(root.transform()->InverseTransformPoint(car.centerOfMass->transform()->position()));
    return car;
}

void SedanModel::RegisterTemplate() {
    Engine::Templates::Register("Sedan", [](GameObject& root) { Build(root); });
}

}  // namespace Content::Vehicles
