/*
 * Passes slider values on to SoundManager. Start sets both settings to what they already are,
 * because the setters are what broadcast, so followers already subscribed get volumes with the
 * mutes applied.
 */
#include "game/interface/audio/LocalSoundManager.h"

#include "game/interface/audio/SoundManager.h"

namespace Game::Managers {

void LocalSoundManager::SetSoundVolume(float value) { SoundManager::instance().SetSoundValue(value); }

void LocalSoundManager::SetMusicVolume(float value) { SoundManager::instance().SetMusicValue(value); }

void LocalSoundManager::Start() {
    SoundManager& settings = SoundManager::instance();
    settings.SetSoundValue(settings.GetSoundValue());
    settings.SetMusicValue(settings.GetMusicValue());
}

}  // namespace Game::Managers
