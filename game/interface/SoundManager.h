#pragma once
// The game's sound settings, a plain object created on first use: the game sound's mute.
namespace Game::Managers {

class SoundManager {
public:
    static SoundManager& instance();

    // The sound-effects volume, 0 … 1.
    float soundValue = 1.0f;

    bool GameSoundMuted() const { return gameSoundMuted_; }
    // Stores the mute state and re-applies the current sound volume.
    void SetGameSoundMuted(bool muted);

private:
    bool gameSoundMuted_ = false;
};

}  // namespace Game::Managers
