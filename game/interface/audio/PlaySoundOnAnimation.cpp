/*
 * Hands the clip to PointSoundManager as the state is entered. The current volume is passed along
 * because PlaySound uses the volume it gets without scaling it.
 */
#include "game/interface/audio/PlaySoundOnAnimation.h"

#include "game/interface/audio/PointSoundManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

namespace Game::GlobalComponent {

void PlaySoundOnAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    PointSoundManager* sounds = PointSoundManager::Instance();
    if (!sounds) return;
    sounds->PlaySound(sound, animator.transform()->position(), sounds->currentVolume);
}

}  // namespace Game::GlobalComponent
