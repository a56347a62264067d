#pragma once
// Anti-tunnelling of a fast body: casts from its last position to the present one. Only the last position
// exists so far; the cast comes with the hero's body helpers.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class DontGoThroughThings : public Engine::Behaviour {
    ENGINE_COMPONENT(DontGoThroughThings)
public:
    // Where the next cast starts; set to the present position to cancel a cast across a teleport.
    Engine::Vector3 previousPosition;

    void Awake() override;
};
