/*
 * Registers the first manager to wake as the instance and plays the clips. A second one leaves the
 * registration alone on waking and on its destruction, since OnDestroy clears only its own entry.
 */
#include "game/interface/audio/GeneralAudioManager.h"

namespace Game::Managers {

namespace {
Engine::Ref<GeneralAudioManager> g_instance;
}

GeneralAudioManager* GeneralAudioManager::Instance() { return g_instance.Get(); }

void GeneralAudioManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void GeneralAudioManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void GeneralAudioManager::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = audioSource.Get();
    if (!source || !clip || source->isPlaying()) return;
    source->PlayOneShot(clip);
}

}  // namespace Game::Managers
