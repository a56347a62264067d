/*
 * Keeps the one live panel in g_instance from Awake to OnDestroy and controls when its get-out
 * button can be seen. Opening hides the button and schedules it, and closing hides it again.
 */
#include "game/vehicles/HelicopterControlPanel.h"

#include "engine/core/Error.h"

using Game::Character::CharacterPanelOf;

namespace Game::Vehicle {

namespace {
Engine::Ref<HelicopterControlPanel> g_instance;
}

// For callers that cannot do without the panel; where it may be absent, TryInstance gives null
// instead of throwing.
HelicopterControlPanel* HelicopterControlPanel::Instance() {
    HelicopterControlPanel* panel = g_instance.Get();
    if (!panel) throw Engine::Error("HelicopterControlPanel is not initialized");
    return panel;
}

HelicopterControlPanel* HelicopterControlPanel::TryInstance() { return g_instance.Get(); }

// Either indicator may be unset; the other is still filled.
void HelicopterControlPanel::setReloadValue(float val) {
    if (Engine::UI::Image* image = ReloadIndicator.Get()) image->SetFillAmount(val);
    if (Engine::UI::Image* image = Reload2Indicator.Get()) image->SetFillAmount(val);
}

void HelicopterControlPanel::Awake() { g_instance = this; }

void HelicopterControlPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// The button is hidden before the base class opens the panel, so one left visible earlier does not
// show during the delay.
void HelicopterControlPanel::OnOpen() {
    HideGetOutButton(GetOutButton);
    CharacterPanelOf::OnOpen();
    ScheduleGetOutButton(GetInAnimationLength);
}

void HelicopterControlPanel::OnClose() {
    HideGetOutButton(GetOutButton);
    CharacterPanelOf::OnClose();
}

void HelicopterControlPanel::DefferedGetOutButtonActivate() { SetShown(GetOutButton, true); }

// The strings are the names the methods are registered under; renaming a method does not change
// them.
void HelicopterControlPanel::DeclareMessages(Engine::MessageTable& m) {
    m.Add("DefferedGetOutButtonActivate", &HelicopterControlPanel::DefferedGetOutButtonActivate);
    m.Add("setReloadValue", &HelicopterControlPanel::setReloadValue);
}

}  // namespace Game::Vehicle
