#pragma once
// An empty test script.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class MyTestScriptQuorlin : public Engine::Behaviour {
    ENGINE_COMPONENT(MyTestScriptQuorlin)
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace Game::Tools
