#include "game/camera/BikeControlPanel.h"

#include "game/camera/ControlButtonManager.h"
#include "game/camera/Joystick.h"

void BikeControlPanel::OnOpen() {
    SetVehicleWidgetsEnabled(Joysticks, ButtonManager.Get(), true);
    ScheduleGetOutButton(GetInAnimationLength);
}

void BikeControlPanel::OnClose() {
    SetVehicleWidgetsEnabled(Joysticks, ButtonManager.Get(), false);
    HideGetOutButton(GetOutButton);
}

void BikeControlPanel::DefferedGetOutButtonActivate() { SetShown(GetOutButton, true); }

void BikeControlPanel::DeclareMessages(Engine::MessageTable& m) {
    m.Add("DefferedGetOutButtonActivate", &BikeControlPanel::DefferedGetOutButtonActivate);
}
