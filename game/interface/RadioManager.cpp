#include "game/interface/RadioManager.h"

#include "engine/core/SceneManager.h"

namespace {
Engine::Ref<RadioManager> g_instance;
// The scenes in which a search found none: not searched again until they change or one is created (callers
// ask every physics step).
struct Miss {
    int activeScene = -1;
    int scenes = -1;
};
Miss g_miss;

bool MissedHere() {
    return g_miss.activeScene == Engine::SceneManager::GetActiveScene().handle() &&
           g_miss.scenes == Engine::SceneManager::sceneCount();
}
}

RadioManager* RadioManager::Instance() {
    if (!g_instance.Get() && !MissedHere()) {
        g_instance = Engine::Object::FindObjectOfType<RadioManager>(true);
        if (!g_instance.Get()) g_miss = {Engine::SceneManager::GetActiveScene().handle(), Engine::SceneManager::sceneCount()};
    }
    return g_instance.Get();
}

void RadioManager::Awake() {
    g_miss = {};
    if (!g_instance.Get()) g_instance = this;
}

void RadioManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void RadioManager::DisableRadio() {
    if (Engine::GameObject* panel = RadioPanel.Get()) panel->SetActive(false);
    if (Engine::AudioSource* source = RadioSource.Get()) source->Stop();
}
