#pragma once
// Sits on the animator state that ends the hero's power-up combo: entering it switches the combo layer off.
#include "engine/animation/StateMachineBehaviour.h"

namespace Game::Weapons {

class AnimComboExitBehaviour : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::Weapons
