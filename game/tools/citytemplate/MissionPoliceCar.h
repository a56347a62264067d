#pragma once
// Marks a police car of a city template mission; it has no behaviour.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class MissionPoliceCar : public Engine::Behaviour {
    ENGINE_COMPONENT(MissionPoliceCar)
public:
    void OnDisable() override {}
};

}  // namespace Game::Tools
