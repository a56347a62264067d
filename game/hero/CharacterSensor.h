#pragma once
// The hero's trigger: greets talking NPCs, reports the vehicles and metro stations he stands by, and is how
// pickups and quest points recognise him.
#include "engine/core/Behaviour.h"

namespace Game::Character::CharacterController {

class CharacterSensor : public Engine::Behaviour {
    ENGINE_COMPONENT(CharacterSensor)
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Game::Character::CharacterController
