#pragma once
// The walking NPCs' obstacle sensor: walking is held while its counter runs down. Nothing in the game sets the
// counter; a designer can, to hold an NPC for a while.
#include "engine/core/Behaviour.h"

namespace Game::Enemy {

class DummyNPCSensor : public Engine::Behaviour {
    ENGINE_COMPONENT(DummyNPCSensor)
public:
    float counter = 0.0f;

    bool CanMove() const { return counter <= 0.0f; }
    void Update() override;
};

}  // namespace Game::Enemy
