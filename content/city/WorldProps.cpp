/*
 * Builds the street furniture and the plaza hazards around a start point, all below one group. The
 * rows of breakables and bollards take their line from the kerb of a nearby street, while the
 * hazards stand at fixed offsets from the start. One inactive water effect is made first and
 * handed to each hydrant, and the crusher is built before its plate, since the plate needs it as
 * target. The returned record gives callers direct access to what was placed.
 */
#include "content/city/WorldProps.h"

#include "content/ProjectSettings.h"
#include "content/city/CityGenerator.h"
#include "content/city/DraggableProps.h"
#include "content/city/StepPlate.h"

#include "game/city/world/DamageCollider.h"
#include "game/city/world/DeadPlane.h"
#include "game/city/world/GydrantDestroy.h"
#include "game/city/world/PseudoDynamicObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>
#include <memory>

using Game::World::DeadPlane;
using Game::World::GydrantDestroy;
using Game::World::PseudoDynamicObject;

using Game::World::DamageCollider;

namespace Content::City {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using M = CityMetrics;

// Makes a new material on every call; the functions that build several props of one kind keep the
// result in a static, so that those props share it.
std::shared_ptr<Engine::Material> Paint(const Color& color) {
    auto material = Engine::Material::Create("Standard");
    material->SetColor(color);
    return material;
}

// The street south of the start and the kerb of its north pavement.
struct Kerb {
    float z = 0.0f;        // on the pavement, just behind the kerb
    float fromX = 0.0f;    // where this row may start
};

Kerb SouthKerb(const Vector3& start) {
    static const CityLayout layout = CityGenerator::Generate();
    // Rounds to the street nearest to a point 50 m south of the start: a result of 3.25 street
    // spacings picks street 3, and 3.75 picks street 4.
    const int index = static_cast<int>(std::lround((start.z - 50.0f - M::FirstStreet) / M::StreetSpacing));
    // The clamp keeps the index valid for a start near the border of the city, where the outermost
    // street is used instead.
    const Street& street = layout.eastWest[static_cast<std::size_t>(std::clamp(index, 0, M::StreetsPerAxis - 1))];
    // East of the parked row (which ends 40 m east of its start, 20 m west of the hero's start).
    return {street.coordinate + street.halfWidth() + 0.7f, start.x + 32.0f};
}

// Used as index into the shapes of ShapeOf and the paints of Breakable, and both arrays follow
// this order.
enum class Kind { Bin, Hydrant, NewsBox };

struct BreakableShape {
    const char* name;
    Vector3 size;
    Engine::PrimitiveType mesh;
    float mass;
    Color color;
};

const BreakableShape& ShapeOf(Kind kind) {
    static const BreakableShape shapes[] = {
        {"TrashBin", {0.6f, 1.0f, 0.6f}, Engine::PrimitiveType::Cube, 25.0f, {0.16f, 0.45f, 0.22f, 1}},
        {"Hydrant", {0.4f, 0.8f, 0.4f}, Engine::PrimitiveType::Cylinder, 60.0f, {0.85f, 0.12f, 0.10f, 1}},
        {"NewsBox", {0.5f, 1.1f, 0.5f}, Engine::PrimitiveType::Cube, 30.0f, {0.15f, 0.30f, 0.75f, 1}},
    };
    return shapes[static_cast<int>(kind)];
}

// The water that bursts from a broken hydrant: one shared copy in the scene, moved to each break.
GameObject* WaterBurstTemplate() {
    // Created without a parent; Place moves it below the group.
    GameObject* burst = GameObject::Create("HydrantWater");
    // Switched off before the particle system is added, so that no water shows until a hydrant
    // breaks.
    burst->SetActive(false);
    // The jet is a child: the burst is placed without a rotation, and the cone has to point up.
    GameObject* jet = GameObject::Create("Jet", burst->transform());
    jet->transform()->SetLocalRotation(Engine::Quaternion::Euler(-90, 0, 0));
    auto* particles = jet->AddComponent<Engine::ParticleSystem>();
    auto& main = particles->main();
    main.loop = true;
    main.duration = 1.0f;
    main.startLifetime = Engine::MinMaxCurve(0.8f, 1.3f);
    main.startSpeed = Engine::MinMaxCurve(6.0f, 9.0f);
    main.startSize = Engine::MinMaxCurve(0.15f, 0.3f);
    main.startColor = Engine::MinMaxGradient(Color{0.55f, 0.75f, 1.0f, 0.8f}, Color{0.85f, 0.95f, 1.0f, 0.9f});
    main.gravityModifier = Engine::MinMaxCurve(1.0f);
    // Drops that have left the jet keep their own path in the world, even when the shared burst is
    // moved to another hydrant.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
    // Enough room for the steady jet: 120 drops a second living at most 1.3 s make about 156 at
    // once.
    main.maxParticles = 300;
    particles->emission().rateOverTime = 120.0f;
    auto& shape = particles->shape();
    shape.shapeType = Engine::ParticleSystemShapeType::Cone;
    shape.angle = 10.0f;
    shape.radius = 0.1f;
    return burst;
}

// Expects a point on the ground and raises the prop by half its height, so a hydrant 0.8 m tall
// has its centre 0.4 m above it. The burst matters to hydrants alone; the other kinds ignore it.
GameObject* Breakable(Kind kind, const Vector3& at, GameObject* parent, GameObject* waterBurst) {
    const BreakableShape& shape = ShapeOf(kind);
    GameObject* prop = GameObject::Create(shape.name, parent->transform());
    prop->SetLayer(ProjectSettings::Layer("BigBreakables"));
    if (kind == Kind::Hydrant) prop->SetTag(ProjectSettings::Tag("Hydrant"));
    prop->transform()->SetPosition(at + Vector3(0, shape.size.y * 0.5f, 0));
    prop->AddComponent<Engine::BoxCollider>()->SetSize(shape.size);
    auto* body = prop->AddComponent<Engine::RigidBody>();
    body->SetMass(shape.mass);
    // At rest until the breaker lets it go.
    body->SetIsKinematic(true);
    // Every hydrant gets the same burst object, so no hydrant may treat it as its own or destroy
    // it with itself.
    if (kind == Kind::Hydrant) prop->AddComponent<GydrantDestroy>()->waterBurst = waterBurst;
    // Filled once, in the order of Kind, from the colours in ShapeOf.
    static const std::shared_ptr<Engine::Material> paints[] = {Paint(ShapeOf(Kind::Bin).color), Paint(ShapeOf(Kind::Hydrant).color),
                                                               Paint(ShapeOf(Kind::NewsBox).color)};
    DraggableProps::AddLook(prop, shape.size, shape.mesh, paints[static_cast<int>(kind)]);
    return prop;
}

GameObject* Bollard(const Vector3& at, GameObject* parent) {
    static const std::shared_ptr<Engine::Material> paint = Paint({0.55f, 0.55f, 0.58f, 1});
    const Vector3 size{0.35f, 1.0f, 0.35f};
    GameObject* prop = GameObject::Create("Bollard", parent->transform());
    prop->SetLayer(ProjectSettings::Layer("SmallDynamic"));
    prop->transform()->SetPosition(at + Vector3(0, size.y * 0.5f, 0));
    prop->AddComponent<Engine::BoxCollider>()->SetSize(size);
    // No RigidBody is added here, unlike the barriers of DraggableProps; the mass is left with
    // this component instead.
    auto* pdo = prop->AddComponent<PseudoDynamicObject>();
    pdo->BodyMass = 60;
    DraggableProps::AddLook(prop, size, Engine::PrimitiveType::Cylinder, paint);
    return prop;
}

}  // namespace

// Six points 4 m apart, from 32 m to 52 m east of the start. Place reads a kind for each of them
// from its own list.
std::vector<Vector3> WorldProps::BreakableSpots(const Vector3& playerStart) {
    const Kerb kerb = SouthKerb(playerStart);
    std::vector<Vector3> spots;
    for (int i = 0; i < 6; ++i) spots.push_back({kerb.fromX + 4.0f * static_cast<float>(i), M::CurbHeight, kerb.z});
    return spots;
}

std::vector<Vector3> WorldProps::BollardSpots(const Vector3& playerStart) {
    const Kerb kerb = SouthKerb(playerStart);
    std::vector<Vector3> spots;
    // Begins 28 m into the row, 8 m past the last breakable at 20 m. The four stand at 60, 62.5,
    // 65 and 67.5 m east of the start.
    for (int i = 0; i < 4; ++i) spots.push_back({kerb.fromX + 28.0f + 2.5f * static_cast<float>(i), M::CurbHeight, kerb.z});
    return spots;
}

WorldProps::Placed WorldProps::Place(const Vector3& playerStart, GameObject* parent) {
    Placed placed;
    placed.group = parent ? GameObject::Create("WorldProps", parent->transform()) : GameObject::Create("WorldProps");
    GameObject* burst = WaterBurstTemplate();
    // With false the burst keeps its local position and rotation and takes them relative to the
    // group.
    burst->transform()->SetParent(placed.group->transform(), false);
    // One entry for each point of BreakableSpots. The loop below runs over the points and indexes
    // this array, so more points need more entries here.
    const Kind order[] = {Kind::Bin, Kind::Hydrant, Kind::NewsBox, Kind::Bin, Kind::Hydrant, Kind::NewsBox};
    const std::vector<Vector3> spots = BreakableSpots(playerStart);
    for (std::size_t i = 0; i < spots.size(); ++i) placed.breakables.push_back(Breakable(order[i], spots[i], placed.group, burst));
    for (const Vector3& at : BollardSpots(playerStart)) placed.bollards.push_back(Bollard(at, placed.group));

    // The hazards, west of the start in the plaza.
    const int simpleStatic = ProjectSettings::Layer("SimpleStaticObject");
    // A live fence: whoever presses against it is hurt every physics step of the contact.
    const Vector3 fenceSize{3.0f, 1.2f, 0.2f};
    GameObject* pad = GameObject::Create("ElectricFence", placed.group->transform());
    pad->SetLayer(simpleStatic);
    // The start's height is taken as the ground of the plaza, here and for the crusher and the
    // plate.
    pad->transform()->SetPosition(playerStart + Vector3(-12.0f, fenceSize.y * 0.5f, 6.0f));
    pad->AddComponent<Engine::BoxCollider>()->SetSize(fenceSize);
    auto* damage = pad->AddComponent<DamageCollider>();
    damage->m_PlayerDamage = 2.0f;
    damage->m_OtherDamage = 20.0f;
    DraggableProps::AddLook(pad, fenceSize, Engine::PrimitiveType::Cube, Paint({0.95f, 0.80f, 0.10f, 1}));
    placed.pad = pad;

    GameObject* crusher = GameObject::Create("Crusher", placed.group->transform());
    // Kept inactive while it is put together, so that its damage, offset and speeds are set before
    // it first goes live. SetActive(true) after the last component ends this.
    crusher->SetActive(false);
    crusher->SetLayer(simpleStatic);
    crusher->transform()->SetPosition(playerStart + Vector3(-17.5f, 1.0f, 12.0f));
    crusher->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 2.0f, 4.0f});
    // Kinematic, so that it is moved by script and is not pushed back by what it hits.
    crusher->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    auto* plane = crusher->AddComponent<DeadPlane>();
    plane->m_PlayerDamage = 5.0f;
    plane->m_OtherDamage = 50.0f;
    // From its rest at 17.5 m west of the start, 4 m of travel bring the slab's centre to 13.5 m
    // west. That is above the plate, which reaches from 14 m to 12 m west, and both are 4 m deep
    // around the same z.
    plane->m_ActivateOffset = {4.0f, 0.0f, 0.0f};
    // Fast out, slowing near the end; slow back.
    plane->ActivateSpeed = Engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 8.0f);
    plane->DeactivateSpeed = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.5f);
    DraggableProps::AddLook(crusher, {0.6f, 2.0f, 4.0f}, Engine::PrimitiveType::Cube, Paint({0.45f, 0.12f, 0.12f, 1}));
    crusher->SetActive(true);
    placed.crusher = crusher;

    GameObject* plate = GameObject::Create("CrusherPlate", placed.group->transform());
    plate->SetLayer(simpleStatic);
    plate->transform()->SetPosition(playerStart + Vector3(-13.0f, 0.5f, 12.0f));
    auto* trigger = plate->AddComponent<Engine::BoxCollider>();
    trigger->SetSize({2.0f, 1.0f, 4.0f});
    // A trigger reports contacts without blocking, so the hero walks through the volume, which
    // reaches from the ground to 1 m above it.
    trigger->SetIsTrigger(true);
    // The message keeps StepPlate's default, "Activate", so the crusher has to answer to that
    // name.
    plate->AddComponent<StepPlate>()->target = crusher;
    GameObject* mark = GameObject::Create("Mark", plate->transform());
    // The plate's centre is 0.5 m up, so the mark's centre lies 0.02 m above the ground and its
    // top at 0.03 m. Level with the ground it would flicker against the floor.
    mark->transform()->SetLocalPosition({0.0f, -0.48f, 0.0f});
    mark->transform()->SetLocalScale({2.0f, 0.02f, 4.0f});
    mark->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(Engine::PrimitiveType::Cube));
    mark->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Paint({0.9f, 0.35f, 0.1f, 1}));
    placed.plate = plate;
    return placed;
}

}  // namespace Content::City
