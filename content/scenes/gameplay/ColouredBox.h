#pragma once
// A plain box of one colour, placed under a parent: the steps' stands, fences, walls and floors. Solid boxes
// are static scenery the hero and cars meet.
#include "content/ProjectSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

namespace Content {

inline Engine::GameObject* ColouredBox(const char* name, Engine::Transform* parent, Engine::Vector3 at, Engine::Vector3 size,
                                       Engine::Color color, bool solid = false) {
    Engine::GameObject* box = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    box->SetName(name);
    box->transform()->SetParent(parent, false);
    box->transform()->SetLocalPosition(at);
    box->transform()->SetLocalScale(size);
    auto material = Engine::Material::Create("Standard");
    material->SetColor(color);
    box->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    if (solid) {
        box->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
        box->AddComponent<Engine::BoxCollider>();
    }
    return box;
}

}  // namespace Content
