/*
 * Registers the live panel for global lookup and drives its buttons: opening schedules the get-out
 * button with the get-in animation length, and closing hides it together with both rotation
 * buttons.
 */
#include "game/camera/MechControlPanel.h"

#include "engine/core/Error.h"

namespace Game::Character {

namespace {
Engine::Ref<MechControlPanel> g_mechPanel;
}

MechControlPanel* MechControlPanel::Instance() {
    MechControlPanel* panel = g_mechPanel.Get();
    if (!panel) throw Engine::Error("MechControlPanel is not initialized");
    return panel;
}

void MechControlPanel::Awake() { g_mechPanel = this; }

void MechControlPanel::OnDestroy() {
    // Only the registered panel clears the slot, so destroying an older panel after a newer one
    // has run Awake leaves the newer one registered.
    if (g_mechPanel == this) g_mechPanel = nullptr;
}

void MechControlPanel::OnOpen() {
    CharacterPanelOf::OnOpen();
    ScheduleGetOutButton(GetInAnimationLength);
}

void MechControlPanel::OnClose() {
    CharacterPanelOf::OnClose();
    HideGetOutButton(GetOutButton);
    SetShown(RotateLeft, false);
    SetShown(RotateRight, false);
}

void MechControlPanel::DefferedGetOutButtonActivate() { SetShown(GetOutButton, true); }

void MechControlPanel::EnableToSideRotationButtons() {
    SetShown(RotateLeft, true);
    SetShown(RotateRight, true);
}

void MechControlPanel::DeclareMessages(Engine::MessageTable& m) {
    // Each string is the key its handler is found by, so it must not change alone.
    m.Add("DefferedGetOutButtonActivate", &MechControlPanel::DefferedGetOutButtonActivate);
    m.Add("EnableToSideRotationButtons", &MechControlPanel::EnableToSideRotationButtons);
}

}  // namespace Game::Character
