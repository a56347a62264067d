#pragma once
// A component without behaviour of its own.
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class NewBehaviourScript : public Engine::Behaviour {
    ENGINE_COMPONENT(NewBehaviourScript)
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace Game::GlobalComponent
