#pragma once
// A static city prop that turns dynamic when hit. Only its type is used by the foundation so far; completed
// with the city subsystem.
#include "engine/core/Behaviour.h"

class PseudoDynamicObject : public Engine::Behaviour {
    ENGINE_COMPONENT(PseudoDynamicObject)
};
