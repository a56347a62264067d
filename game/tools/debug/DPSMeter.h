#pragma once
// A training dummy that sums the damage it takes and logs it over every window of `time` seconds once hit.
// It never loses health and never dies.
#include "game/hero/damage/HitEntity.h"

namespace Game::Tools {

class DPSMeter : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(DPSMeter)
public:
    float time = 10.0f;
    float curDmg = 0.0f;
    float timer = 0.0f;
    bool TimerStarted = false;

    void OnHit(Game::Character::CharacterController::DamageType damageType,
               Game::Character::CharacterController::HitEntity* owner, float damage, const Engine::Vector3& hitPos,
               const Engine::Vector3& hitVector, float defenceReduction) override;
    void FixedUpdate() override;
};

}  // namespace Game::Tools
