#pragma once
// A trigger volume inside a building: a hero who gets in is put back outside, on a ground point found by a
// short random walk around where he entered.
#include "engine/core/Behaviour.h"

namespace Game::Character::CharacterController {

class DontGoTrowBuilding : public Engine::Behaviour {
    ENGINE_COMPONENT(DontGoTrowBuilding)
public:
    static constexpr int MaxTries = 131;
    // The layer of the ground he is put back on.
    static constexpr const char* GroundLayerName = "Terrain";

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::Character::CharacterController
