#pragma once
// The game's sound and music settings, a plain object created on first use and kept for the whole run. Audio
// players follow a setting through one of three callback lists, which get the effective volume: 0 while the
// list's mute switch is on, else the setting. The pause mutes the game sound only.
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Game::Managers {

enum class SoundType { Sound = 0, Music = 1, GameSound = 2 };

class SoundManager {
public:
    // Called with the effective volume.
    using ValueChanged = Engine::Event<float>;

    static SoundManager& instance();

    // Reads both settings from the profile; a stored value outside 0 … 1, or not a number, is put right, written
    // back and logged once.
    SoundManager();

    ValueChanged SoundChanged;
    ValueChanged GameSoundChanged;
    ValueChanged MusicChanged;

    // Plays the clip once at the point at the stored setting of the kind; no mute applies.
    static void PlaySoundAtPosition(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                    SoundType soundType);

    // The stored settings, whatever the mute switches say.
    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    float GetValueByType(SoundType type) const;

    // Tells both sound lists first, then stores and saves: a follower that reads the setting while told sees
    // the previous one.
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);
    void AddValueChangeByType(SoundType type, ValueChanged::DelegateType callback);

    // Writing a switch re-broadcasts the current setting of its kind (and saves it again).
    bool SoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool muted);
    bool GameSoundMuted() const { return _gameSoundMuted; }
    void SetGameSoundMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted);

private:
    static float ReadSetting(float stored, bool readable, const char* name, void (*store)(float));
    // Tells the list after dropping the followers whose component is gone.
    static void Broadcast(ValueChanged& list, float value);

    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
    float _soundValue = -1.0f;
    float _musicValue = -1.0f;
};

}  // namespace Game::Managers
