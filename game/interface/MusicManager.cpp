/*
 * Switches the background music and the police-chase clip, which play on two separate sources.
 * EnableMusic and DisableMusic start and stop the music and track it in playing_. The chase pair
 * mutes and unmutes the music source and leaves playing_ alone.
 */
#include "game/interface/MusicManager.h"

#include "game/interface/SceneSingleton.h"

namespace Game::UI {

namespace {
SceneSingleton<MusicManager> g_instance;
}

MusicManager* MusicManager::Instance() { return g_instance.Get(); }

void MusicManager::Awake() { g_instance.Register(this); }

void MusicManager::OnDestroy() { g_instance.Unregister(this); }

void MusicManager::EnableMusic() {
    // The block holds back new starts; music already playing goes on until DisableMusic.
    if (BlockMusic) return;
    playing_ = true;
    if (Engine::GameObject* panel = MusicPanel.Get()) panel->SetActive(true);
    // Repeated calls must not restart a track that is already running.
    if (Engine::AudioSource* source = MusicSource.Get(); source && !source->isPlaying()) source->Play();
}

void MusicManager::DisableMusic() {
    if (!playing_) return;
    playing_ = false;
    if (Engine::GameObject* panel = MusicPanel.Get()) panel->SetActive(false);
    if (Engine::AudioSource* source = MusicSource.Get()) source->Stop();
}

void MusicManager::policeChaseMusic() {
    policeChase_ = true;
    // Muted rather than stopped, so the track keeps its place under the chase clip.
    if (Engine::AudioSource* source = MusicSource.Get()) source->SetMute(true);
    if (Engine::AudioSource* chase = PoliceChaseSource.Get(); chase && !chase->isPlaying()) chase->Play();
}

void MusicManager::backToNormal() {
    policeChase_ = false;
    if (Engine::AudioSource* chase = PoliceChaseSource.Get()) chase->Stop();
    if (Engine::AudioSource* source = MusicSource.Get()) source->SetMute(false);
}

}  // namespace Game::UI
