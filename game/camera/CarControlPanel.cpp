/*
 * Opening and closing the panel enables or disables every stick and pad below it, while
 * ChangeControl flips between two layouts.
 */
#include "game/camera/CarControlPanel.h"

#include "game/camera/JoyPad.h"
#include "game/camera/Joystick.h"

#include <vector>

namespace Game::Character {

void CarControlPanel::SwitchWidgets(bool on) {
    for (Joystick* stick : GetComponentsInChildren<Joystick>(true)) stick->SetEnabled(on);
    for (JoyPad* pad : GetComponentsInChildren<JoyPad>(true)) pad->SetEnabled(on);
}

void CarControlPanel::OnOpen() { SwitchWidgets(true); }
void CarControlPanel::OnClose() { SwitchWidgets(false); }

void CarControlPanel::ChangeControl() {
    // value tells which layout comes next, not which one shows: from 0 a call shows steering and
    // stores 1, the next shows buttons and stores 0.
    const bool toSteering = value == 0;
    if (Engine::Transform* s = steering.Get()) s->gameObject()->SetActive(toSteering);
    if (Engine::Transform* b = buttons.Get()) b->gameObject()->SetActive(!toSteering);
    value = toSteering ? 1 : 0;
}

void CarControlPanel::DeclareMessages(Engine::MessageTable& m) { m.Add("ChangeControl", &CarControlPanel::ChangeControl); }

}  // namespace Game::Character
