#pragma once
// Base of hand weapons. Only what the foundation calls exists so far; completed with the combat subsystem.
#include "engine/core/Behaviour.h"

class Weapon : public Engine::Behaviour {
    ENGINE_COMPONENT(Weapon)
public:
    // Ends the weapon's use (returns its cartridge to the reserve in the full weapon).
    virtual void DeInit() {}
};
