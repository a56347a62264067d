/*
 * Opening and closing hand the same sticks and button manager to the stick-panel helpers; the
 * get-out button is shown separately, when the message registered in DeclareMessages reaches
 * DefferedGetOutButtonActivate.
 */
#include "game/camera/BikeControlPanel.h"

#include "game/camera/ControlButtonManager.h"
#include "game/camera/Joystick.h"

namespace Game::Character {

void BikeControlPanel::OnOpen() { OpenStickPanel(Joysticks, ButtonManager.Get(), GetInAnimationLength); }
void BikeControlPanel::OnClose() { CloseStickPanel(Joysticks, ButtonManager.Get(), GetOutButton); }

void BikeControlPanel::DefferedGetOutButtonActivate() { SetShown(GetOutButton, true); }

void BikeControlPanel::DeclareMessages(Engine::MessageTable& m) {
    m.Add("DefferedGetOutButtonActivate", &BikeControlPanel::DefferedGetOutButtonActivate);
}

}  // namespace Game::Character
