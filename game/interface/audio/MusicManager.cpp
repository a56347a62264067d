/*
 * Switches between station music and mission music by moving two audio sources between mixer
 * groups. PlayOver sends the station source to the mute group and starts a random clip on the
 * mission source; backToNormal reverses the routing. Route changes only the output and stops
 * nothing, so a muted station runs on unheard.
 */
#include "game/interface/audio/MusicManager.h"

#include "game/interface/SceneSingleton.h"

#include "engine/math/Random.h"

namespace Game::GlobalComponent {

namespace {
Game::UI::SceneSingleton<MusicManager> g_instance;
}

MusicManager* MusicManager::Instance() { return g_instance.Get(); }

// Station 0 is chosen before any source is taken: it gets a clip and counts as played, silently.
void MusicManager::Awake() {
    g_instance.Register(this);
    currentIndex = 0;
    EnableStation();
    EnableMusic();
}

void MusicManager::OnDestroy() { g_instance.Unregister(this); }

void MusicManager::EnableMusic() {
    // Returning here, before SwitchOn, also keeps the ambience from starting while the music is
    // blocked.
    if (BlockMusic) return;
    SwitchOn();
    if (Engine::AudioSource* ambience = envAmbientAudioSource.Get(); ambience && !ambience->isPlaying())
        ambience->Play();
}

void MusicManager::Route(Engine::AudioSource* source, Engine::AudioMixerGroup* group) {
    if (source) source->SetOutputAudioMixerGroup(group);
}

void MusicManager::PlayOver(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) {
    chasing_ = true;
    // The stations are muted before a clip is looked for, so with an empty list they still fall
    // silent until backToNormal or audioXEnable(true).
    Route(audioSource.Get(), amGroup_mute.Get());
    Engine::AudioSource* mission = missionAudioSource.Get();
    if (!mission || clips.empty()) return;
    mission->SetClip(clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]);
    Route(mission, amGroup_missionSuspense.Get());
    mission->Play();
}

void MusicManager::backToNormal() {
    chasing_ = false;
    Route(missionAudioSource.Get(), amGroup_mute.Get());
    Route(audioSource.Get(), amGroup_music.Get());
}

void MusicManager::audioXEnable(bool on) { Route(audioSource.Get(), on ? amGroup_music.Get() : amGroup_mute.Get()); }

void MusicManager::suspenseTentionXEnable(bool on) {
    Route(missionAudioSource.Get(), on ? amGroup_missionSuspense.Get() : amGroup_mute.Get());
}

}  // namespace Game::GlobalComponent
