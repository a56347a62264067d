#pragma once
// On the forced get-out states of an NPC driver's animator: near the end of the clip it lets go of "ForceGet",
// so the next get-out is a normal one unless the driver is pulled out again.
#include "engine/animation/StateMachineBehaviour.h"

namespace Game::Enemy {

class ForceGetOutReset : public Engine::StateMachineBehaviour {
public:
    static constexpr float ResetNormalizedTime = 0.9f;

    bool reseted = false;

    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::Enemy
