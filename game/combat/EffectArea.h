#pragma once
// A damage area. Only its type is used by the foundation so far; completed with the combat subsystem.
#include "engine/core/Behaviour.h"

class EffectArea : public Engine::Behaviour {
    ENGINE_COMPONENT(EffectArea)
};
