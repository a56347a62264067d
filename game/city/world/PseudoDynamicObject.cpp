#include "game/city/world/PseudoDynamicObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"

void PseudoDynamicObject::ReplaceOnDynamic(const Engine::Vector3& force, const Engine::Vector3& torque) {
    auto* body = GetComponent<Engine::RigidBody>();
    if (!body) body = gameObject()->AddComponent<Engine::RigidBody>();
    body->SetIsKinematic(false);
    body->WakeUp();
    body->AddForce(force, Engine::ForceMode::Impulse);
    body->AddTorque(torque, Engine::ForceMode::Impulse);
}
