#include "engine/core/Behaviour.h"

// Routines and delayed calls of behaviours live with their scheduler in Routine.cpp.
namespace Engine {

Behaviour::Behaviour() { isBehaviour_ = true; }

Behaviour::Behaviour(const Behaviour& other) : Component(other) { isBehaviour_ = true; }

Behaviour::~Behaviour() = default;

bool Behaviour::isActiveAndEnabled() const { return isEngineActive(); }

}  // namespace Engine
