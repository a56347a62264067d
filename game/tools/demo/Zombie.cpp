/*
 * Turns the animation state into a smoothed speed that feeds both the animator and agentSpeed.
 * Start picks at random whether the zombie is injured, and UpdateAnimState sends that flag along
 * with the speed. A death also raises the count on ZombieHUD when one is registered.
 */
#include "game/tools/demo/Zombie.h"

#include "game/tools/demo/ZombieHUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Game::Character::Extras {

void Zombie::Start() {
    EnemyAI::Start();
    animator = GetComponent<Engine::Animator>();
    if (animator) animator->SetApplyRootMotion(false);
    injured = Engine::Random::value() > 0.5f;
}

void Zombie::OnDie() {
    EnemyAI::OnDie();
    if (auto* hud = Game::Character::Demo::ZombieHUD::Instance.Get()) ++hud->zombies;
    if (animator) animator->SetBool("Die", true);
}

// 0.25 gives 0.5, 0.5 gives 1 and 1 gives 4.
float Zombie::AgentSpeedFor(float speed) { return speed <= 0.5f ? 2.0f * speed : 0.5f + 7.0f * (speed - 0.5f); }

void Zombie::UpdateAnimState() {
    float target = 0.0f;
    switch (animState) {
    case AnimationState::Idle:
        if (agent) agent->SetIsStopped(true);
        target = 0.0f;
        break;
    case AnimationState::Walk:
        target = 0.5f;
        break;
    case AnimationState::Run:
        target = 1.0f;
        break;
    case AnimationState::Attack:
        target = 0.5f;
        break;
    case AnimationState::Dead:
        if (agent) agent->SetIsStopped(true);
        // The old speed becomes the target and the smoothing restarts from zero, so a 0.02 s frame
        // leaves a tenth of it: 1, 0.1, 0.01.
        target = targetSpeed;
        targetSpeed = 0.0f;
        break;
    }
    // Closes a share of the gap per call; the clamp stops a frame longer than 0.2 s from
    // overshooting.
    targetSpeed += (target - targetSpeed) * Engine::Mathf::Clamp01(5.0f * Engine::Time::deltaTime());
    agentSpeed = AgentSpeedFor(targetSpeed);
    if (animator) {
        animator->SetFloat("Speed", targetSpeed);
        animator->SetBool("Injured", injured);
    }
}

}  // namespace Game::Character::Extras
