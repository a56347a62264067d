/*
 * Turns part descriptions into child objects with a mesh, a material and, on request, a collider.
 * A drawn part resolves its palette slot and its mesh first, then gets a posed child, and the
 * collider comes last; collider-only parts and named points take the same route with steps left
 * out. The palette belongs to one builder, while the materials made from it sit in a map that all
 * builders share.
 */
#include "content/templates/models/ModelBuilder.h"

#include "content/templates/models/PartMeshes.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace Content::Models {

namespace {

using Engine::GameObject;

GameObject* Child(GameObject* parent, const std::string& name, const Engine::Vector3& position,
                  const Engine::Vector3& euler) {
    // A null parent is accepted: the object is then created without one and keeps the layer it was
    // created with.
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    if (parent) go->SetLayer(parent->layer());
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalRotation(Engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    return go;
}

void AddShapeCollider(GameObject* go, const ModelPart& part) {
    if (part.collision == PartCollision::None) return;
    Engine::Collider* collider = nullptr;
    const Engine::Vector3 h = part.size * 0.5f;
    switch (part.shape) {
        case PartShape::Box:
        case PartShape::RoundedBox: {
            auto* box = go->AddComponent<Engine::BoxCollider>();
            box->SetSize(part.size);
            collider = box;
            break;
        }
        case PartShape::Sphere: {
            auto* sphere = go->AddComponent<Engine::SphereCollider>();
            sphere->SetRadius(h.x);
            collider = sphere;
            break;
        }
        case PartShape::Capsule: {
            auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
            // A capsule collider has one radius, so the wider half extent wins, and the height is
            // kept at no less than the diameter. A size of {0.4, 0.5, 0.6} gives radius 0.3 and
            // height 0.6, the same height as the drawn capsule.
            capsule->SetRadius(std::max(h.x, h.z));
            capsule->SetHeight(std::max(part.size.y, 2.0f * std::max(h.x, h.z)));
            collider = capsule;
            break;
        }
        case PartShape::Wedge:
        case PartShape::Cylinder: {
            auto* hull = go->AddComponent<Engine::MeshCollider>();
            hull->SetSharedMesh(PartMeshes::Collision(part));
            hull->SetConvex(true);
            collider = hull;
            break;
        }
    }
    // Each shape must have set collider by now, so a new PartShape needs its own case above.
    collider->SetIsTrigger(part.collision == PartCollision::Trigger);
}

}  // namespace

ModelBuilder::ModelBuilder(Palette palette) : palette_(std::move(palette)) {}

const std::shared_ptr<Engine::Material>& ModelBuilder::MaterialFor(const std::string& slot) const {
    auto it = palette_.find(slot);
    if (it == palette_.end()) {
        std::string known;
        for (const auto& [name, color] : palette_) known += (known.empty() ? "\"" : ", \"") + name + "\"";
        throw Engine::Error(fmt::format("model material slot \"{}\" is not in the palette ({})", slot, known));
    }
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<Engine::Material>> shared;
    const Engine::Color& c = it->second;
    // The key is the colour, not the slot: two slots of equal colour get one material, named after
    // whichever slot asked first. Recolouring a returned material would therefore change other
    // models as well.
    auto& material = shared[{c.r, c.g, c.b, c.a}];
    if (!material) {
        material = Engine::Material::Create(c.a < 1.0f ? "Transparent/Diffuse" : "Standard");
        material->SetName("Model " + slot);
        material->SetColor(c);
    }
    return material;
}

GameObject* ModelBuilder::AddPart(GameObject* parent, const ModelPart& part) const {
    // Both lookups can throw, for an unknown slot or a bad size, so they run before Child; a
    // failing part leaves no half-built object under the parent.
    const auto& material = MaterialFor(part.material);
    const auto& mesh = PartMeshes::Get(part);
    GameObject* go = Child(parent, part.name, part.position, part.euler);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    AddShapeCollider(go, part);
    return go;
}

GameObject* ModelBuilder::AddCollider(GameObject* parent, const ModelPart& part) {
    ModelPart solid = part;
    // With None, AddShapeCollider would return at once and leave an empty child, so None becomes
    // Solid here; Trigger is kept.
    if (solid.collision == PartCollision::None) solid.collision = PartCollision::Solid;
    PartMeshes::Get(solid);  // the same checks as a drawn part
    GameObject* go = Child(parent, part.name, part.position, part.euler);
    AddShapeCollider(go, solid);
    return go;
}

GameObject* ModelBuilder::AddPoint(GameObject* parent, const std::string& name, const Engine::Vector3& position,
                                   const Engine::Vector3& euler) {
    return Child(parent, name, position, euler);
}

}  // namespace Content::Models
