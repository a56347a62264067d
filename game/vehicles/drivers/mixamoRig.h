#pragma once
// Marks a driver model whose bones are posed from the seat skeleton through the humanoid bone map rather than
// by name.
#include "engine/core/Behaviour.h"

namespace Game::Vehicle {

class mixamoRig : public Engine::Behaviour {
    ENGINE_COMPONENT(mixamoRig)
};

}  // namespace Game::Vehicle
