#pragma once
// The hit entity of one body part of an NPC: every hit is handed on to the entity that really owns the body
// (as a rule the NPC's status), melee hits as they are and other hits times DamageCounter.
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Ref.h"

namespace Game::Enemy {

class BodyPartDamageReciever : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(BodyPartDamageReciever)
public:
    Engine::Ref<Game::Character::CharacterController::HitEntity> RerouteEntity;
    float DamageCounter = 1.0f;

    void OnHit(DamageType damageType, Game::Character::CharacterController::HitEntity* owner, float damage,
               const Engine::Vector3& hitPos, const Engine::Vector3& hitVector, float defenceReduction) override {
        Game::Character::CharacterController::HitEntity* target = RerouteEntity.Get();
        if (!target) return;
        const float amount = damageType == DamageType::MeleeHit ? damage : damage * DamageCounter;
        target->OnHit(damageType, owner, amount, hitPos, hitVector, defenceReduction);
    }
};

}  // namespace Game::Enemy
