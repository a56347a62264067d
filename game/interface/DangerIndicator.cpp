#include "game/interface/DangerIndicator.h"

#include "engine/core/GameObject.h"

namespace {
Engine::Ref<DangerIndicator> g_instance;
}

DangerIndicator* DangerIndicator::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<DangerIndicator>(true);
    return g_instance.Get();
}

void DangerIndicator::Awake() {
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
