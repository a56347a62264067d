#pragma once
// On an animator state: tells the coloured log how the state was entered (silent in a release build).
#include "engine/animation/StateMachineBehaviour.h"

namespace Game::Tools {

class DebugAnimState : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::Tools
