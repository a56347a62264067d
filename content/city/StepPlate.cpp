/*
 * Filters trigger contacts by tag and forwards the one who stepped to the target, or does nothing
 * without a target.
 */
#include "content/city/StepPlate.h"

#include "engine/physics/Collider.h"

namespace Content::City {

void StepPlate::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject* who = other.gameObject();
    if (!who || !who->CompareTag("Player")) return;
    if (Engine::GameObject* to = target.Get()) to->SendMessage(message, static_cast<Engine::Object*>(who));
}

}  // namespace Content::City
