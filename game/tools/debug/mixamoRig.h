#pragma once
// Empty start and frame handlers: nothing happens in the game.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class mixamoRig : public Engine::Behaviour {
    ENGINE_COMPONENT(mixamoRig)
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace Game::Tools
