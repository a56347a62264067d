#pragma once
// The component of a robot car of the traffic: names the NPC robot that comes out of it and, when created,
// gives the car's health status the robot template's health, defence and kill experience.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {

class CarTransformer : public Engine::Behaviour {
    ENGINE_COMPONENT(CarTransformer)
public:
    Engine::Ref<Engine::GameObject> NPCRobotPrefab;

    void Awake() override;
};

}  // namespace Game::Character::CharacterController
