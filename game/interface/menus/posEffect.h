#pragma once
// The interface's looping pulses: an element moved out by an offset and back, or grown by a step and back,
// each way over pingPValue seconds of game time, for as long as it lives.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Game::UI {

class posEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(posEffect)
public:
    float delay = 0.0f;
    Engine::Vector3 origValue;
    Engine::Vector3 newValue;
    Engine::Vector3 newLocalPosOffset;
    float pingPValue = 1.0f;

    void Start() override;

private:
    Engine::Routine Pulse();
};

class scaleBtnEffect3 : public Engine::Behaviour {
    ENGINE_COMPONENT(scaleBtnEffect3)
public:
    float delay = 0.0f;
    float incr = 0.1f;
    Engine::Vector3 origScale;
    Engine::Vector3 newScale;
    float pingPValue = 1.0f;

    void Start() override;

private:
    Engine::Routine Pulse();
};

}  // namespace Game::UI
