/*
 * Passes a pose number to the animator and remembers the last one sent, so a repeated request is
 * dropped.
 */
#include "game/economy/PrevewAnimationController.h"

namespace Game::Shop {

void PrevewAnimationController::Awake() {
    animator = GetComponent<Engine::Animator>();
    animationStateHash = Engine::Animator::StringToHash(kParameter);
    // Starting from the animator's own value makes the first comparison match the pose really set.
    if (Engine::Animator* a = animator.Get()) currenAnimType = static_cast<PreviewAnimType>(a->GetInteger(animationStateHash));
}

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType type) {
    Engine::Animator* a = animator.Get();
    if (!a || type == currenAnimType) return;
    a->SetInteger(animationStateHash, static_cast<int>(type));
    currenAnimType = type;
}

}  // namespace Game::Shop
