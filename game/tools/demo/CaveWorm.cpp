/*
 * Turns the state chosen by the base enemy into a clip and an eased movement speed. The base calls
 * UpdateAnimState each frame before it chases, so a state picked by the chase shows on the
 * following frame. The base then scales its step by the agentSpeed left here.
 */
#include "game/tools/demo/CaveWorm.h"

#include "game/tools/demo/ZombieHUD.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Game::Character::Extras {

void CaveWorm::OnDie() {
    EnemyAI::OnDie();
    if (auto* hud = Game::Character::Demo::ZombieHUD::Instance.Get()) ++hud->worms;
}

void CaveWorm::UpdateAnimState() {
    auto* animation = GetComponent<Engine::Animation>();
    const auto play = [&](const std::string& clip, Engine::WrapMode wrap) {
        if (!animation || clip.empty()) return;
        if (auto* state = animation->GetState(clip)) state->wrapMode = wrap;
        animation->Play(clip);
    };
    float target = 0.0f;
    switch (animState) {
    case AnimationState::Idle:
        play(ClipIdle, Engine::WrapMode::Loop);
        if (agent) agent->SetIsStopped(true);
        target = 0.0f;
        break;
    case AnimationState::Walk:
        play(ClipMove, Engine::WrapMode::Loop);
        target = 2.0f;
        break;
    case AnimationState::Run:
        target = targetSpeed;
        break;
    case AnimationState::Attack:
        play(ClipAttack, Engine::WrapMode::Loop);
        target = 0.5f;
        break;
    case AnimationState::Dead:
        play(ClipDead, Engine::WrapMode::Once);
        if (agent) agent->SetIsStopped(true);
        target = 0.5f;
        break;
    }
    // Closes 5 * dt of the remaining gap: at dt 0.02, going from 0 towards 2 gives 0.2, then 0.38.
    // The clamp stops a frame longer than 0.2 s from overshooting the target.
    targetSpeed += (target - targetSpeed) * Engine::Mathf::Clamp01(5.0f * Engine::Time::deltaTime());
    agentSpeed = targetSpeed;
}

}  // namespace Game::Character::Extras
