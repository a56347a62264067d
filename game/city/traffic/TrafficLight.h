#pragma once
// A traffic light. Only its type is used by the foundation so far; completed with the city subsystem.
#include "engine/core/Behaviour.h"

class TrafficLight : public Engine::Behaviour {
    ENGINE_COMPONENT(TrafficLight)
};
