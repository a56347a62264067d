/*
 * Holds the single SoundManager and, through a hook installed during static initialization, passes
 * GameplayUtils::MuteGameSound on to its mute flag.
 */
#include "game/interface/SoundManager.h"

#include "game/foundation/GameplayUtils.h"
#include "game/foundation/Hook.h"

using Game::GlobalComponent::GameplayUtils;

namespace Game::Managers {

SoundManager& SoundManager::instance() {
    // Built on the first call, so callers do not depend on the order of static initialization.
    static SoundManager manager;
    return manager;
}

void SoundManager::SetGameSoundMuted(bool muted) { gameSoundMuted_ = muted; }

}  // namespace Game::Managers

namespace {
// The pause mutes the game's sound.
const Game::GlobalComponent::HookInstaller muteGameSound(GameplayUtils::MuteGameSound, [](bool muted) {
    Game::Managers::SoundManager::instance().SetGameSoundMuted(muted);
});
}  // namespace
