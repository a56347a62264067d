#pragma once
// A static city prop that turns dynamic when hit. Only the turn itself exists so far (its body wakes, pushed);
// the prop's pieces and its return to rest come with the city subsystem.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class PseudoDynamicObject : public Engine::Behaviour {
    ENGINE_COMPONENT(PseudoDynamicObject)
public:
    // Turns the prop into a physics body at once, pushed by the force and torque (impulses).
    void ReplaceOnDynamic(const Engine::Vector3& force = Engine::Vector3::zero,
                          const Engine::Vector3& torque = Engine::Vector3::zero);
};
