/*
 * Turns a table of prop kinds, offsets and yaws into physics objects grouped under one parent.
 * Each row picks its shape and its material by the number of its kind, gets a collider and a body
 * on the prop itself, and gets its visible mesh on a child. The same helper for the visible child
 * is public, so that other builders of props can use it with sizes and materials of their own.
 */
#include "content/city/DraggableProps.h"

#include "content/ProjectSettings.h"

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
#include "engine/render/PrimitiveMeshes.h"

#include <memory>

using Game::World::PseudoDynamicObject;

namespace Content::City {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// The order matters: the value indexes both the materials in MaterialOf and the shapes in Prop, so
// a new kind needs an entry at the same place in both arrays.
enum class Kind { Crate, Barrel, Barrier, Stall };

struct PropRow {
    Kind kind;
    // The y stays 0 here, because Prop lifts each shape by half its own height.
    Vector3 offset;  // from the yard's centre, on the ground
    float yaw;
};

// Spread out so that a shot at one does not catch another behind it.
constexpr PropRow kYard[] = {
    {Kind::Crate, {-3.0f, 0, 0}, 10},   {Kind::Crate, {0.0f, 0, 1.5f}, -20}, {Kind::Crate, {3.0f, 0, -0.5f}, 35},
    {Kind::Barrel, {-1.5f, 0, 4.0f}, 0}, {Kind::Barrel, {2.0f, 0, 4.5f}, 0},  {Kind::Barrier, {-4.0f, 0, -5.0f}, 0},
    {Kind::Barrier, {1.0f, 0, -5.5f}, 0}, {Kind::Stall, {6.0f, 0, 3.0f}, 90},
};

// The materials are made on the first call and then shared by all props of a kind, so recolouring
// one prop's material recolours the others too.
const std::shared_ptr<Engine::Material>& MaterialOf(Kind kind) {
    static const auto make = [](const Color& color) {
        auto material = Engine::Material::Create("Standard");
        material->SetColor(color);
        return material;
    };
    static const std::shared_ptr<Engine::Material> materials[] = {
        make({0.62f, 0.45f, 0.25f, 1}), make({0.15f, 0.40f, 0.62f, 1}), make({0.92f, 0.55f, 0.10f, 1}),
        make({0.70f, 0.20f, 0.22f, 1})};
    return materials[static_cast<int>(kind)];
}

// The prop's origin is the middle of its box, not its foot: a crate 0.9 m high on ground at height
// 0 gets its centre at 0.45.
GameObject* Prop(const PropRow& row, const Vector3& centre, GameObject* parent) {
    struct Shape {
        const char* name;
        Vector3 size;
        Engine::PrimitiveType mesh;
        float mass;
        const char* layer;
    };
    static const Shape shapes[] = {
        {"Crate", {0.9f, 0.9f, 0.9f}, Engine::PrimitiveType::Cube, 20.0f, "SmallDynamic"},
        {"Barrel", {0.7f, 1.0f, 0.7f}, Engine::PrimitiveType::Cylinder, 30.0f, "SmallDynamic"},
        {"RoadBarrier", {2.0f, 1.0f, 0.4f}, Engine::PrimitiveType::Cube, 40.0f, "SmallDynamic"},
        {"MarketStall", {2.4f, 2.2f, 1.6f}, Engine::PrimitiveType::Cube, 80.0f, "BigBreakables"},
    };
    const Shape& shape = shapes[static_cast<int>(row.kind)];
    GameObject* prop = GameObject::Create(shape.name, parent->transform());
    prop->SetLayer(ProjectSettings::Layer(shape.layer));
    prop->transform()->SetPositionAndRotation(centre + row.offset + Vector3(0, shape.size.y * 0.5f, 0),
                                              Engine::Quaternion::Euler(0, row.yaw, 0));
    prop->AddComponent<Engine::BoxCollider>()->SetSize(shape.size);
    auto* body = prop->AddComponent<Engine::RigidBody>();
    body->SetMass(shape.mass);
    // Barriers and the stall stand still until the rope (or a car) sets them moving.
    if (row.kind == Kind::Barrier) {
        // Kinematic bodies ignore gravity and pushes, while crates and barrels skip both branches
        // and are simulated from the start.
        body->SetIsKinematic(true);
        prop->AddComponent<PseudoDynamicObject>();
    } else if (row.kind == Kind::Stall) {
        body->SetIsKinematic(true);
    }
    DraggableProps::AddLook(prop, shape.size, shape.mesh, MaterialOf(row.kind));
    return prop;
}

}  // namespace

void DraggableProps::AddLook(GameObject* prop, const Vector3& size, Engine::PrimitiveType mesh,
                             const std::shared_ptr<Engine::Material>& material) {
    GameObject* look = GameObject::Create("Look", prop->transform());
    // The layer is copied once, so callers set the prop's layer before they call this.
    look->SetLayer(prop->layer());
    // The unit cylinder is 2 m tall.
    const float height = mesh == Engine::PrimitiveType::Cylinder ? size.y * 0.5f : size.y;
    // A barrel 1.0 m tall gets a y scale of 0.5, which gives 2 m * 0.5 = 1.0 m; a cube takes its
    // size unchanged.
    look->transform()->SetLocalScale({size.x, height, size.z});
    look->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(mesh));
    look->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
}

GameObject* DraggableProps::Place(const Vector3& centre, GameObject* parent) {
    GameObject* group = parent ? GameObject::Create("DraggableProps", parent->transform()) : GameObject::Create("DraggableProps");
    for (const PropRow& row : kYard) Prop(row, centre, group);
    return group;
}

Vector3 DraggableProps::YardNear(const Vector3& playerStart) {
    // 18 m north and 14 m east of the start: clear of the fountain's benches and the plaza's ramps.
    return playerStart + Vector3(14.0f, 0.0f, 18.0f);
}

}  // namespace Content::City
