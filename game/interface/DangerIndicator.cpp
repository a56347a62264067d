/*
 * Remembers in its own flag whether the danger panel is up, so repeated calls change nothing, and
 * skips the text or panel when its reference is empty.
 */
#include "game/interface/DangerIndicator.h"

#include "game/interface/SceneSingleton.h"

#include "engine/core/GameObject.h"

namespace Game::UI {

namespace {
SceneSingleton<DangerIndicator> g_instance;
}

DangerIndicator* DangerIndicator::Instance() { return g_instance.Get(); }

void DangerIndicator::Awake() { g_instance.Register(this); }

void DangerIndicator::OnDestroy() { g_instance.Unregister(this); }

void DangerIndicator::Activate(std::string_view message) {
    // The first message stays until Deactivate: a second Activate with other words leaves the old
    // text.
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

}  // namespace Game::UI
