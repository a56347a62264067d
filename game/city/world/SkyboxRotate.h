#pragma once
// Turns the scene's sky slowly with the game time.
#include "engine/core/Behaviour.h"

namespace Game::World {

class SkyboxRotate : public Engine::Behaviour {
    ENGINE_COMPONENT(SkyboxRotate)
public:
    // Degrees per second of game time.
    static constexpr float Speed = 0.35f;

    void FixedUpdate() override;
};

}  // namespace Game::World
