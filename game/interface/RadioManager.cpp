/*
 * Switches the car radio's panel and audio source together. BlockRadio holds back EnableRadio but
 * not DisableRadio, so a blocked radio can still be turned off.
 */
#include "game/interface/RadioManager.h"

#include "game/interface/SceneSingleton.h"

namespace Game::UI {

namespace {
SceneSingleton<RadioManager> g_instance;
}

RadioManager* RadioManager::Instance() { return g_instance.Get(); }

void RadioManager::Awake() { g_instance.Register(this); }

void RadioManager::OnDestroy() { g_instance.Unregister(this); }

void RadioManager::DisableRadio() {
    if (Engine::GameObject* panel = RadioPanel.Get()) panel->SetActive(false);
    if (Engine::AudioSource* source = RadioSource.Get()) source->Stop();
}

void RadioManager::EnableRadio() {
    if (BlockRadio) return;
    if (Engine::GameObject* panel = RadioPanel.Get()) panel->SetActive(true);
    // A source that is already playing is left alone, so a repeated call does not restart it.
    if (Engine::AudioSource* source = RadioSource.Get(); source && !source->isPlaying()) source->Play();
}

}  // namespace Game::UI
