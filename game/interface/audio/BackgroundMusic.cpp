/*
 * Plays music on one audio source that survives scene changes: random picks from Clips, or the
 * looping clip of a timed quest. Awake registers the player and subscribes it to volume changes
 * and scene loads. PlayTimeQuestClip and StopTimeQuestClip belong together: the first silences and
 * blocks the radio and the music manager, the second lifts both blocks and starts the one that
 * suits the hero's place.
 */
#include "game/interface/audio/BackgroundMusic.h"

#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/MusicManager.h"
#include "game/interface/audio/RadioManager.h"
#include "game/interface/audio/SoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace Game::UI {

using Game::GlobalComponent::MusicManager;
using Game::GlobalComponent::RadioManager;

namespace {

Engine::Ref<BackgroundMusic> g_instance;

// The hero sits in a vehicle that has a radio.
bool HeroHearsARadio() {
    auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
    if (!hub || !hub->inVehicle) return false;
    const Game::Vehicle::DrivableVehicle* vehicle = hub->LastDrivableVehicle.Get();
    const Game::Vehicle::VehicleSpecific* parts = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    return parts && parts->HasRadio;
}

}  // namespace

BackgroundMusic* BackgroundMusic::Instance() { return g_instance.Get(); }

void BackgroundMusic::Awake() {
    // One player for the whole game: a second one, brought by a scene loaded again, goes at once.
    if (g_instance.Get() && g_instance.Get() != this) {
        Destroy(gameObject());
        // Destroy does not end this method; without the return the duplicate would take over the
        // registration and subscribe as well.
        return;
    }
    g_instance = this;
    // The whole hierarchy is kept from its root down, not this object alone.
    DontDestroyOnLoad(transform()->root()->gameObject());
    auto& settings = Game::Managers::SoundManager::instance();
    if (Engine::AudioSource* source = GetAudioSource()) source->SetVolume(settings.GetMusicValue());
    settings.MusicChanged += Engine::Delegate<float>(this, &BackgroundMusic::OnMusicChanged);
    loadedSubscription_ = Engine::SceneManager::sceneLoaded.Add(
        Engine::Delegate<Engine::Scene, Engine::LoadSceneMode>(this, &BackgroundMusic::OnSceneLoaded));
}

void BackgroundMusic::OnDestroy() {
    // The handle is empty in a duplicate sent away by Awake, which never subscribed.
    if (loadedSubscription_) Engine::SceneManager::sceneLoaded.Remove(loadedSubscription_);
    loadedSubscription_ = {};
    // A duplicate being destroyed must not clear the registration of the player that stays.
    if (g_instance == this) g_instance = nullptr;
}

// A new scene starts silent: whatever played, a timed quest's clip among them, belonged to the old one.
void BackgroundMusic::OnSceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
    if (Engine::AudioSource* source = GetAudioSource()) {
        source->Stop();
        source->SetLoop(false);
    }
}

void BackgroundMusic::OnMusicChanged(float value) {
    if (Engine::AudioSource* source = GetAudioSource()) source->SetVolume(MusicVolumeFactor * value);
}

Engine::AudioSource* BackgroundMusic::GetAudioSource() const {
    // An assigned source has priority; otherwise the one on this object is used, and callers must
    // expect null when there is neither.
    if (Engine::AudioSource* source = _thisAudio.Get()) return source;
    return GetComponent<Engine::AudioSource>();
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (RadioManager* radio = RadioManager::Instance()) {
        radio->DisableRadio();
        // Stays set until StopTimeQuestClip, so each start of the quest clip needs its matching
        // stop.
        radio->BlockRadio = true;
    }
    if (MusicManager* music = MusicManager::Instance()) {
        music->DisableMusic();
        music->BlockMusic = true;
    }
    Engine::AudioSource* source = GetAudioSource();
    // The radio and the music manager are already blocked at this point, even when there is no
    // source to play the clip.
    if (!source) return;
    source->SetClip(TimeQuestClip);
    source->SetLoop(true);
    if (!source->isPlaying()) source->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    RadioManager* radio = RadioManager::Instance();
    MusicManager* music = MusicManager::Instance();
    // Both blocks are lifted before either player is enabled below, so neither is asked to start
    // while still marked as blocked.
    if (radio) radio->BlockRadio = false;
    if (music) music->BlockMusic = false;
    if (Engine::AudioSource* source = GetAudioSource()) {
        source->Stop();
        source->SetLoop(false);
    }
    // Just one of the two comes back. In a vehicle with a radio but without a RadioManager nothing
    // starts, since the music branch is tied to the hero not hearing a radio.
    if (HeroHearsARadio()) {
        if (radio) radio->EnableRadio();
    } else if (music) {
        music->EnableMusic();
    }
}

void BackgroundMusic::PlayOther() {
    Engine::AudioSource* source = GetAudioSource();
    if (!source || Clips.empty()) return;
    const int count = static_cast<int>(Clips.size());
    int index = Engine::Random::Range(0, count);
    // Moves on by one when the draw repeats the current clip: with 3 clips and index 2 drawn
    // again, (2 + 1) % 3 gives 0. A single clip wraps round to itself and is played again.
    if (Clips[static_cast<std::size_t>(index)] == source->clip()) index = (index + 1) % count;
    source->SetClip(Clips[static_cast<std::size_t>(index)]);
    source->Play();
}

}  // namespace Game::UI
