#pragma once
// A solid volume that hurts whatever body keeps touching it: one amount per contact step for the hero,
// another for everyone else. It is a hit entity itself, so its hits name it as the attacker.
#include "game/hero/damage/HitEntity.h"

namespace Game::World {

class DamageCollider : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(DamageCollider)
public:
    // Damage per physics step of contact.
    float m_PlayerDamage = 0.0f;
    float m_OtherDamage = 0.0f;

    void OnCollisionStay(const Engine::Collision& collision) override;
};

}  // namespace Game::World
