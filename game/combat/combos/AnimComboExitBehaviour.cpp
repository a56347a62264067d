/*
 * Entering the state looks for the hero's animation controller on the animator's own object and
 * stops the power-up combo there; without that component nothing happens.
 */
#include "game/combat/combos/AnimComboExitBehaviour.h"

#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Game::Weapons {

void AnimComboExitBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (auto* controller = animator.GetComponent<Game::Character::CharacterController::AnimationController>())
        controller->stopPUCombo();
}

}  // namespace Game::Weapons
