#pragma once
// The demo's zombie: an EnemyAI that drives its animator ("Speed", "Injured", "Die"); injured ones limp.
#include "game/tools/demo/EnemyAI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace Game::Character::Extras {

class Zombie : public EnemyAI {
    ENGINE_COMPONENT(Zombie)
public:
    Engine::Ref<Engine::Animator> animator;
    bool injured = false;

    void Start() override;
    void OnDie() override;
    void UpdateAnimState() override;
    // The agent speed of a smoothed animation speed: walking up to 0.5, a sprint above it.
    static float AgentSpeedFor(float targetSpeed);
};

}  // namespace Game::Character::Extras
