/*
 * Subscribes its source to the music setting; afterwards a broadcast of 0.8 with a factor of 0.5
 * gives 0.4. It never unsubscribes: SoundManager drops dead followers before each broadcast.
 */
#include "game/interface/audio/JustMusic.h"

#include "game/interface/audio/SoundManager.h"

namespace Game::UI {

void JustMusic::Awake() {
    if (!_thisAudio.Get()) _thisAudio = GetComponent<Engine::AudioSource>();
    auto& settings = Game::Managers::SoundManager::instance();
    if (Engine::AudioSource* source = _thisAudio.Get()) source->SetVolume(settings.GetMusicValue());
    settings.MusicChanged += Engine::Delegate<float>(this, &JustMusic::OnMusicChanged);
}

void JustMusic::OnMusicChanged(float value) {
    if (Engine::AudioSource* source = _thisAudio.Get()) source->SetVolume(MusicVolumeFactor * value);
}

}  // namespace Game::UI
