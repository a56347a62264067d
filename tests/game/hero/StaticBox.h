#pragma once
// A still box collider for the hero tests' walls, roofs, ledges and triggers.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

#include <string>

inline Engine::GameObject* StaticBox(std::string name, const Engine::Vector3& at, const Engine::Vector3& size, int layer,
                                     bool trigger = false) {
    Engine::GameObject* box = Engine::GameObject::Create(std::move(name));
    box->SetLayer(layer);
    box->transform()->SetPosition(at);
    auto* collider = box->AddComponent<Engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetIsTrigger(trigger);
    return box;
}
