#pragma once
// The power-up grenade in flight: it moves zSpeed metres a second along its forward direction, and its first
// contact sets off the manager's grenade explosion where it is and sends it back to the pool.
#include "game/combat/powers/ZsAttack.h"

#include "engine/core/Behaviour.h"

namespace Game::Character::CharacterController {

class ThrowObjectCollision : public Engine::Behaviour {
    ENGINE_COMPONENT(ThrowObjectCollision)
public:
    ZsAttack attackProp;
    float zSpeed = 40.0f;

    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Contact();
};

}  // namespace Game::Character::CharacterController
