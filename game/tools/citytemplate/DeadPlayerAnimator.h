#pragma once
// The city template's death pose: when shown it marks the player dead with the template's manager and picks one
// of three poses (the animator float "Die" 0, 0.5 or 1).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Tools {

class DeadPlayerAnimator : public Engine::Behaviour {
    ENGINE_COMPONENT(DeadPlayerAnimator)
public:
    Engine::Ref<Engine::Animator> anim;

    void OnEnable() override;
};

}  // namespace Game::Tools
