#include "game/city/world/ObjectBreaker.h"

#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace {
Engine::Ref<ObjectBreaker> g_instance;
}

ObjectBreaker* ObjectBreaker::instance() { return g_instance.Get(); }

void ObjectBreaker::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void ObjectBreaker::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void ObjectBreaker::populateBreakable(Engine::GameObject* object) {
    if (!object || registered_.count(object->id())) return;
    registered_[object->id()] = {object, object->transform()->position(), object->transform()->rotation(), false};
    if (auto* body = object->GetComponent<Engine::RigidBody>()) {
        body->SetIsKinematic(false);
        body->Sleep();
    }
}

void ObjectBreaker::breakNow(Engine::GameObject* object) {
    if (!object) return;
    populateBreakable(object);
    registered_[object->id()].broken = true;
    if (auto* body = object->GetComponent<Engine::RigidBody>()) {
        body->SetIsKinematic(false);
        body->WakeUp();
    }
}

bool ObjectBreaker::IsRegistered(const Engine::GameObject* object) const {
    return object && registered_.count(object->id()) > 0;
}

bool ObjectBreaker::IsBroken(const Engine::GameObject* object) const {
    if (!object) return false;
    auto it = registered_.find(object->id());
    return it != registered_.end() && it->second.broken;
}
