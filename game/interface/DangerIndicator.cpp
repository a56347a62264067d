#include "game/interface/DangerIndicator.h"

#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"

namespace {
Engine::Ref<DangerIndicator> g_instance;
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

DangerIndicator* DangerIndicator::Instance() {
    if (!g_instance.Get() && !MissedHere()) {
        g_instance = Engine::Object::FindObjectOfType<DangerIndicator>(true);
        if (!g_instance.Get()) g_miss = {Engine::SceneManager::GetActiveScene().handle(), Engine::SceneManager::sceneCount()};
    }
    return g_instance.Get();
}

void DangerIndicator::Awake() {
    g_miss = {};
    if (!g_instance.Get()) g_instance = this;
}

void DangerIndicator::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void DangerIndicator::Activate(std::string_view message) {
    if (shown_) return;
    shown_ = true;
    message_ = message;
    if (Engine::UI::Text* text = MessageText.Get()) text->SetText(message_);
    if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void DangerIndicator::Deactivate() {
    if (!shown_) return;
    shown_ = false;
    if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}
