#include "game/interface/RadioManager.h"

namespace {
Engine::Ref<RadioManager> g_instance;
}

RadioManager* RadioManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<RadioManager>(true);
    return g_instance.Get();
}

void RadioManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void RadioManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void RadioManager::DisableRadio() {
    if (Engine::GameObject* panel = RadioPanel.Get()) panel->SetActive(false);
    if (Engine::AudioSource* source = RadioSource.Get()) source->Stop();
}
