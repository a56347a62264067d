/*
 * Hits add to a running sum, while the physics step counts out the window, logs the sum with its
 * average and starts the next window.
 */
#include "game/tools/debug/DPSMeter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Game::Tools {

void DPSMeter::OnHit(Game::Character::CharacterController::DamageType, Game::Character::CharacterController::HitEntity*,
                     float damage, const Engine::Vector3&, const Engine::Vector3&, float) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::FixedUpdate() {
    if (!TimerStarted) return;
    if (time > timer) {
        timer += Engine::Time::fixedDeltaTime();
        return;
    }
    // With the default 10 s window, 400 damage logs a DPS of 40.
    Engine::Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    curDmg = 0.0f;
    timer = 0.0f;
}

}  // namespace Game::Tools
