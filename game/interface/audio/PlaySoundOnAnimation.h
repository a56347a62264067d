#pragma once
// Plays a clip through the scene's point sounds, at the animator's position, when its animator state is entered.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"

#include <memory>

namespace Game::GlobalComponent {

class PlaySoundOnAnimation : public Engine::StateMachineBehaviour {
public:
    std::shared_ptr<Engine::AudioClip> sound;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Game::GlobalComponent
