#pragma once
// Marks the collider of a driven vehicle that quest vehicle points react to.
#include "engine/core/Behaviour.h"

class CharacterSource : public Engine::Behaviour {
    ENGINE_COMPONENT(CharacterSource)
};
