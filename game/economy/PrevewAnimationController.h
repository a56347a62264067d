#pragma once
// The preview dummy's pose: the shown item's animation type handed to its animator as the integer
// "AnimationType", which the controller maps to a pose.
#include "game/economy/GameItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game::Shop {

class PrevewAnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(PrevewAnimationController)
public:
    using PreviewAnimType = Game::Items::PreviewAnimType;
    static constexpr const char* kParameter = "AnimationType";

    std::string AnimationStateName;
    Engine::Ref<Engine::Animator> animator;
    PreviewAnimType currenAnimType = PreviewAnimType::None;
    int animationStateHash = 0;
    PreviewAnimType animationToPlay = PreviewAnimType::Rifle;

    // Only a change reaches the animator.
    void SetPreviewAnimation(PreviewAnimType type);

    void Awake() override;
};

}  // namespace Game::Shop
