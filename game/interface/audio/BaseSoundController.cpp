#include "game/interface/audio/BaseSoundController.h"

#include "game/interface/audio/SoundManager.h"

namespace Game::Managers {

void BaseSoundController::Start() {
    source_ = GetComponent<Engine::AudioSource>();
    if (!source_.Get()) return;
    SoundManager& settings = SoundManager::instance();
    float volume = settings.GetSoundValue() * VolumeEffect;
    if (IsMusicPlayer) volume *= settings.GetMusicValue();
    source_->SetVolume(volume);
    auto follow = Engine::Delegate<float>(this, &BaseSoundController::OnValueChanged);
    if (IsInGameSound)
        settings.GameSoundChanged += follow;
    else
        settings.SoundChanged += follow;
}

// A music player takes the music setting as it stands: it follows music changes at the next sound broadcast.
void BaseSoundController::OnValueChanged(float value) {
    Engine::AudioSource* source = source_.Get();
    if (!source) return;
    float volume = VolumeEffect * value;
    if (IsMusicPlayer) volume *= SoundManager::instance().GetMusicValue();
    source->SetVolume(volume);
}

}  // namespace Game::Managers
