#pragma once
// A pressure plate (a trigger volume) that sends a message to its target when someone tagged "Player" steps
// on it, passing the one who stepped; as an editor binds a trigger's event to a prop's operation.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace Content::City {

class StepPlate : public Engine::Behaviour {
    ENGINE_COMPONENT(StepPlate)
public:
    Engine::Ref<Engine::GameObject> target;
    std::string message = "Activate";

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Content::City
