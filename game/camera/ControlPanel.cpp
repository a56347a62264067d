/*
 * Holds the shared steps of stick panels and the switching between sub-panels. Opening a stick
 * panel enables its widgets and schedules the get-out button, while closing undoes both. The
 * helpers skip references that are null, so a panel may leave some widgets unset.
 */
#include "game/camera/ControlPanel.h"

#include "game/camera/ControlButtonManager.h"
#include "game/camera/Joystick.h"

namespace Game::Character {

Engine::Animator* ControlPanel::GetPanelAnimator() {
    // Get also gives null once the animator is destroyed, so the lookup then runs again.
    if (!panelAnimator.Get()) panelAnimator = GetComponent<Engine::Animator>();
    return panelAnimator.Get();
}

namespace {
void SetStickWidgetsEnabled(std::span<const Engine::Ref<Joystick>> sticks, ControlButtonManager* buttons, bool on) {
    for (const Engine::Ref<Joystick>& w : sticks) {
        if (Joystick* stick = w.Get()) stick->SetEnabled(on);
    }
    if (buttons) buttons->SetEnabled(on);
}
}  // namespace

void ControlPanel::OpenStickPanel(std::span<const Engine::Ref<Joystick>> sticks, ControlButtonManager* buttons,
                                  float getInAnimation) {
    SetStickWidgetsEnabled(sticks, buttons, true);
    ScheduleGetOutButton(getInAnimation);
}

void ControlPanel::CloseStickPanel(std::span<const Engine::Ref<Joystick>> sticks, ControlButtonManager* buttons,
                                   const Engine::Ref<Engine::GameObject>& getOutButton) {
    SetStickWidgetsEnabled(sticks, buttons, false);
    HideGetOutButton(getOutButton);
}

void ControlPanel::HideGetOutButton(const Engine::Ref<Engine::GameObject>& button) {
    CancelInvoke("DefferedGetOutButtonActivate");
    SetShown(button, false);
}

void ControlPanel::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SubPanelsController::OnOpen(int index) {
    // With two sub-panels, -1 and 2 are refused. The current index starts at 0, so OnOpen(0) as
    // the first call does nothing either.
    if (index == currentPanelIndex || index < 0 || index >= static_cast<int>(ControlPanels.size())) return;
    // The list is public and may have shrunk since the last switch, so the stored index is checked
    // again.
    if (currentPanelIndex >= 0 && currentPanelIndex < static_cast<int>(ControlPanels.size())) {
        if (Engine::GameObject* current = ControlPanels[static_cast<std::size_t>(currentPanelIndex)].Get()) {
            current->SetActive(false);
            if (ControlPanel* panel = current->GetComponent<ControlPanel>()) panel->OnClose();
        }
    }
    if (Engine::GameObject* next = ControlPanels[static_cast<std::size_t>(index)].Get()) {
        next->SetActive(true);
        if (ControlPanel* panel = next->GetComponent<ControlPanel>()) panel->OnOpen();
    }
    // Recorded even when the entry is null or its object has no ControlPanel.
    currentPanelIndex = index;
}

}  // namespace Game::Character
