/*
 * Holds one sound and one music setting and pushes them to three callback lists. The constructor
 * loads both through TryRead and ReadSetting; later changes go through SetSoundValue or
 * SetMusicValue, which broadcast, store and save. Sound and game sound share one stored value and
 * differ only in their mute switches. The hook at the end of the file connects the pause to the
 * game-sound switch.
 */
#include "game/interface/audio/SoundManager.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/Hook.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::GameplayUtils;

namespace Game::Managers {

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

namespace {
// The profile reads an unusable stored value as the default and writes that back: a stored text that changes
// under the read was not a number.
template <typename Read>
std::pair<float, bool> TryRead(std::string_view name, Read read) {
    const std::string key = BaseProfile::FullKey(name);
    const bool stored = Engine::Prefs::HasKey(key);
    // Must be taken before read(), which may rewrite the stored text.
    const std::string before = Engine::Prefs::GetString(key);
    try {
        const float value = read();
        // A missing key counts as readable, so the profile's default is accepted without an error.
        // A stored "abc" is replaced during the read, the texts differ, and the result is marked
        // unreadable.
        return {value, !stored || Engine::Prefs::GetString(key) == before};
    } catch (const Engine::Error&) {
        // The 0 is only a filler: ReadSetting ignores the number when the flag is false.
        return {0.0f, false};
    }
}
}  // namespace

SoundManager::SoundManager() {
    auto [sound, soundOk] = TryRead("SoundVolume", [] { return BaseProfile::SoundVolume(); });
    _soundValue = ReadSetting(sound, soundOk, "SoundVolume", [](float v) { BaseProfile::SetSoundVolume(v); });
    auto [music, musicOk] = TryRead("MusicVolume", [] { return BaseProfile::MusicVolume(); });
    _musicValue = ReadSetting(music, musicOk, "MusicVolume", [](float v) { BaseProfile::SetMusicVolume(v); });
}

float SoundManager::ReadSetting(float stored, bool readable, const char* name, void (*store)(float)) {
    if (readable && std::isfinite(stored) && stored >= 0.0f && stored <= 1.0f) return stored;
    // An unreadable or non-finite value becomes 1, while a finite one goes to the nearer bound:
    // 1.7 gives 1 and -0.2 gives 0.
    const float value = !readable || !std::isfinite(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f);
    if (readable)
        Engine::Log::Error("SoundManager: the stored {} {} is outside 0 … 1; {} is used", name, stored, value);
    else
        Engine::Log::Error("SoundManager: the stored {} is not a number; {} is used", name, value);
    store(value);
    return value;
}

void SoundManager::Broadcast(ValueChanged& list, float value) {
    // Followers such as JustMusic never unsubscribe, so those whose component is gone must be
    // dropped before the list is called.
    list.RemoveDead();
    list.Invoke(value);
}

void SoundManager::PlaySoundAtPosition(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                       SoundType soundType) {
    if (!clip) return;
    Engine::AudioSource::PlayClipAtPoint(clip, position, instance().GetValueByType(soundType));
}

float SoundManager::GetValueByType(SoundType type) const {
    // GameSound has no setting of its own and reads the sound setting.
    return type == SoundType::Music ? _musicValue : _soundValue;
}

void SoundManager::SetSoundValue(float value) {
    Broadcast(SoundChanged, _soundMuted ? 0.0f : value);
    Broadcast(GameSoundChanged, _gameSoundMuted ? 0.0f : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    Broadcast(MusicChanged, _musicMuted ? 0.0f : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music)
        SetMusicValue(value);
    else
        SetSoundValue(value);
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged::DelegateType callback) {
    switch (type) {
        case SoundType::Sound: SoundChanged += std::move(callback); break;
        case SoundType::Music: MusicChanged += std::move(callback); break;
        case SoundType::GameSound: GameSoundChanged += std::move(callback); break;
    }
}

void SoundManager::SetSoundMuted(bool muted) {
    // The switch is written first because SetSoundValue reads it to choose what to broadcast.
    _soundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    // With a setting of 0.6, muting sends 0 to the game-sound list and, unless sound is muted as
    // well, 0.6 to the sound list. The stored 0.6 is untouched, so unmuting brings it back.
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

}  // namespace Game::Managers

namespace {
// The pause mutes the game's sound.
const Game::GlobalComponent::HookInstaller muteGameSound(GameplayUtils::MuteGameSound, [](bool muted) {
    // Goes through instance(), so the settings are created here if the hook is their first use.
    Game::Managers::SoundManager::instance().SetGameSoundMuted(muted);
});
}  // namespace
