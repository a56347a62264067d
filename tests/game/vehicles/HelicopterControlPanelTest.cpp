// The helicopter's control panel: its widgets follow the panel, and its get-out button comes 5 s after it
// opens and goes at once when it closes.
#include "game/vehicles/HelicopterControlPanel.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using Game::Character::JoyPad;
using Game::Character::Joystick;
using Game::Character::TouchPad;
using Game::Vehicle::HelicopterControlPanel;

class HelicopterControlPanelTest : public Engine::Testing::TestWorld {};

TEST_F(HelicopterControlPanelTest, WidgetsAndTheDelayedGetOutButton) {
    // Has to come before the panel below is activated, while no instance exists yet.
    EXPECT_THROW(HelicopterControlPanel::Instance(), Engine::Error);
    auto* go = CreateObject("Copter");
    // Inactive while the widgets are assigned; switching it on further down is what makes Instance
    // return this panel.
    go->SetActive(false);
    auto* panel = go->AddComponent<HelicopterControlPanel>();
    auto* aim = CreateObject("Aim", go)->AddComponent<JoyPad>();
    auto* rotate = CreateObject("Rotate", go)->AddComponent<TouchPad>();
    auto* move = CreateObject("Move", go)->AddComponent<Joystick>();
    // The joystick and the touch pad drive the same two axes, so opening the panel must enable
    // just one of them. The checks after OnOpen expect the pad on and the joystick still off.
    for (auto* names : {&aim->HorizontalAxisName, &rotate->HorizontalAxisName}) *names = "Horizontal_R";
    for (auto* names : {&aim->VerticalAxisName, &rotate->VerticalAxisName}) *names = "Vertical_R";
    aim->SetEnabled(false);  // authored off, as on every character panel
    panel->AimJoystick = aim;
    panel->RotatePad = rotate;
    panel->MoveJoystick = move;
    panel->GetOutButton = CreateObject("GetOutButton", go);
    go->SetActive(true);
    EXPECT_EQ(HelicopterControlPanel::Instance(), panel);

    panel->OnOpen();
    EXPECT_FALSE(aim->enabled());
    EXPECT_TRUE(rotate->enabled());
    EXPECT_TRUE(move->enabled());
    EXPECT_FALSE(panel->GetOutButton->activeSelf());
    // 4.9 s and then 0.2 s more bracket the delay: still hidden just before 5 s, shown by 5.1 s.
    RunFor(4.9);
    EXPECT_FALSE(panel->GetOutButton->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(panel->GetOutButton->activeSelf());
    panel->OnClose();
    EXPECT_FALSE(panel->GetOutButton->activeSelf());
    EXPECT_FALSE(rotate->enabled());
    EXPECT_FALSE(move->enabled());
}
