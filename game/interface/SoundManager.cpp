#include "game/interface/SoundManager.h"

namespace Game::Managers {

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

void SoundManager::SetGameSoundMuted(bool muted) { gameSoundMuted_ = muted; }

}  // namespace Game::Managers
