#pragma once
// Base of everything that has health and can be hit. Only what the foundation uses exists so far; completed
// with the hero subsystem.
#include "engine/core/Behaviour.h"

class HitEntity : public Engine::Behaviour {
    ENGINE_COMPONENT(HitEntity)
public:
    // Set once by the death road.
    bool Dead = false;
};
