#pragma once
// Empty start and frame handlers: nothing happens in the game.
#include "engine/core/Behaviour.h"

namespace Game::Tools {

class MousePointsPlacerUtil : public Engine::Behaviour {
    ENGINE_COMPONENT(MousePointsPlacerUtil)
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace Game::Tools
