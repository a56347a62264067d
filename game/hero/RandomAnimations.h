#pragma once
// Animator state behaviours that pick animation variants and play sounds: RandomAnimations chooses an idle
// variant ("IdleIndex") only when the movement target is far enough for it to play out, RandomAnimations2Cs
// picks a named integer from a range, PlaySoundTypeOnAnimation plays a point sound on entering the state.
#include "game/interface/audio/PointSoundManager.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game::Character::CharacterController {
class AnimationController;
}

namespace Game::Character::CharacterController {

class RandomAnimations : public Engine::StateMachineBehaviour {
public:
    // Number of variants.
    int count = 1;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;

private:
    void Find(Engine::Animator& animator);
};

class RandomAnimations2Cs : public Engine::StateMachineBehaviour {
public:
    // Both ends included.
    int startIndex = 0;
    int endIndex = 0;
    std::string intOptName;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class PlaySoundTypeOnAnimation : public Engine::StateMachineBehaviour {
public:
    Game::GlobalComponent::TypeOfSound soundType = Game::GlobalComponent::TypeOfSound::None;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::Character::CharacterController
