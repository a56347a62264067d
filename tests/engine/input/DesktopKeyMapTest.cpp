// The desktop key map writes the virtual axes and buttons the touch widgets write.
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Cursor.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/input/InputSimulation.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::TestWorld;
using CPIM = CrossPlatformInputManager;

// Feeds simulated key and mouse events to the desktop key map and reads the result back through
// the virtual axis and button layer, as game code would. An injected event has no effect until
// Step runs a frame; in that frame the map reads the devices and writes the named axes and
// buttons, so a check follows a Step. The map's settings, its on/off switch and its taken keys are
// static state shared by the tests. The last test needs no frames: it compares the label texts and
// looks through the default bindings.
class DesktopKeyMapTest : public TestWorld {
protected:
    // Runs even when an ASSERT has ended the test body early, so replaced settings or a
    // switched-off map cannot leak into the next test. Both statics are put back before the base
    // class tears down its world.
    void TearDown() override {
        DesktopKeyMap::SetSettings(DesktopKeyMap::Defaults());
        DesktopKeyMap::SetEnabled(true);
        TestWorld::TearDown();
    }
};

// Opposite keys add up rather than the last one winning: A and D together give -1 + 1 = 0. Letters
// and arrows feed the same axes, so W with RightArrow gives (1, 1). The cases share one world, so
// each must release its keys and step again, or the next case would start with them held.
TEST_F(DesktopKeyMapTest, MovementKeysWriteTheMoveAxes) {
    struct Case {
        std::vector<KeyCode> keys;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{KeyCode::D}, 1, 0},          {{KeyCode::A}, -1, 0},          {{KeyCode::W}, 0, 1},
        {{KeyCode::DownArrow}, 0, -1}, {{KeyCode::A, KeyCode::D}, 0, 0}, {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) InputSimulation::PressKey(k);
        Step();
        EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), c.vertical);
        for (KeyCode k : c.keys) InputSimulation::ReleaseKey(k);
        Step();
        EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.0f) << "released";
        EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 0.0f) << "released";
    }
}

// An overlay that reads the arrows itself takes them: a held arrow stops writing the move axis at once (back
// to 0), the letters still move, and the arrows count again only when every taking is given back.
TEST_F(DesktopKeyMapTest, TakenKeysAreNotSeenByAnyBindingUntilEveryTakingIsGivenBack) {
    const std::vector<KeyCode> arrows = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
    InputSimulation::PressKey(KeyCode::RightArrow);
    Step();
    ASSERT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 1.0f);
    // Takings are counted per key. RightArrow stands at 2 after these two calls and the other
    // arrows at 1, so giving back the whole list at first leaves RightArrow still taken once.
    DesktopKeyMap::TakeKeys(arrows);
    DesktopKeyMap::TakeKeys({KeyCode::RightArrow});
    EXPECT_TRUE(DesktopKeyMap::IsTaken(KeyCode::RightArrow));
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.0f) << "a held arrow lets go of the axis";
    InputSimulation::PressKey(KeyCode::W);
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical"), 1.0f) << "the letters are not taken";
    InputSimulation::ReleaseKey(KeyCode::W);
    DesktopKeyMap::GiveBackKeys(arrows);
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.0f) << "still taken once";
    DesktopKeyMap::GiveBackKeys({KeyCode::RightArrow});
    // One give-back more than was taken; the key simply stays free.
    DesktopKeyMap::GiveBackKeys({KeyCode::RightArrow});
    EXPECT_FALSE(DesktopKeyMap::IsTaken(KeyCode::RightArrow));
    Step();
    // The key was never released, so the axis returns to 1 without a new press.
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 1.0f);
    InputSimulation::ReleaseKey(KeyCode::RightArrow);
    // A new run starts with nothing taken.
    DesktopKeyMap::TakeKeys({KeyCode::Space});
    // The reset has to drop the count itself, because nobody gives Space back.
    Runtime::Reset();
    EXPECT_FALSE(DesktopKeyMap::IsTaken(KeyCode::Space));
}

TEST_F(DesktopKeyMapTest, KeysWriteIntoTheAxisAWidgetRegisteredAndLeaveItAloneWhenIdle) {
    auto stick = std::make_shared<CPIM::VirtualAxis>("Horizontal");
    ASSERT_TRUE(CPIM::RegisterVirtualAxis(stick));
    // The widget writes its value once and the keyboard stays idle for three frames. A map that
    // wrote 0 whenever no key was held would wipe out the 0.4.
    stick->Update(0.4f);
    Step(3);
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0.4f) << "an idle keyboard must not overwrite the stick";
    InputSimulation::PressKey(KeyCode::A);
    Step();
    // Read from the stick object itself, which shows that the key wrote into the registered axis
    // and not into a second one of the same name.
    EXPECT_FLOAT_EQ(stick->GetValue(), -1.0f);
    InputSimulation::ReleaseKey(KeyCode::A);
    Step();
    EXPECT_FLOAT_EQ(stick->GetValue(), 0.0f);
    // Letting go of A wrote a single 0. After that the axis belongs to the widget again, so 0.7
    // must survive the next frame.
    stick->Update(0.7f);
    Step();
    EXPECT_FLOAT_EQ(stick->GetValue(), 0.7f);
}

// F sets both GetIn and GetOut. The label test allows no key in two default bindings, so one
// binding has to be able to carry several button names.
TEST_F(DesktopKeyMapTest, ButtonKeysPressAndReleaseTheirNames) {
    InputSimulation::PressKey(KeyCode::Space);
    InputSimulation::PressKey(KeyCode::F);
    Step();
    EXPECT_TRUE(CPIM::GetButtonDown("Jump"));
    EXPECT_TRUE(CPIM::GetButton("GetIn"));
    EXPECT_TRUE(CPIM::GetButton("GetOut"));
    // Space is still held here: the button stays pressed, but its down edge lasted one frame.
    Step();
    EXPECT_TRUE(CPIM::GetButton("Jump"));
    EXPECT_FALSE(CPIM::GetButtonDown("Jump"));
    InputSimulation::ReleaseKey(KeyCode::Space);
    Step();
    EXPECT_FALSE(CPIM::GetButton("Jump"));
    EXPECT_TRUE(CPIM::GetButtonUp("Jump"));
}

// Left Ctrl and mouse button 0 both press Fire. The release must depend on all keys of the
// binding, not on the one that just went up. The cursor is locked first because the mouse half
// does not count otherwise.
TEST_F(DesktopKeyMapTest, TwoKeysOfOneButtonHoldItUntilTheLastIsReleased) {
    Cursor::SetLockState(CursorLockMode::Locked);
    InputSimulation::PressKey(KeyCode::LeftControl);
    InputSimulation::PressMouseButton(0);
    Step();
    EXPECT_TRUE(CPIM::GetButtonDown("Fire"));
    InputSimulation::ReleaseKey(KeyCode::LeftControl);
    Step();
    EXPECT_TRUE(CPIM::GetButton("Fire"));
    InputSimulation::ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(CPIM::GetButton("Fire"));
}

TEST_F(DesktopKeyMapTest, MouseButtonsAndMouseLookNeedTheCursorLocked) {
    Screen::SetDisplaySize(1920, 1080);
    InputSimulation::PressMouseButton(0);
    InputSimulation::MoveMouse({96, 0});
    Step();
    EXPECT_FALSE(CPIM::GetButton("Fire")) << "an unlocked mouse is the pointer";
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal_R"), 0.0f);
    // Released before the lock, since a button already held when the cursor locks would not count
    // as a press afterwards.
    InputSimulation::ReleaseMouseButton(0);
    Step();

    Cursor::SetLockState(CursorLockMode::Locked);
    InputSimulation::MoveMouseBy({96, -54});
    Step();
    // A share of the longer screen side, as the look pad reports a finger.
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal_R"), 0.05f);
    // Both axes are divided by the longer side, 1920, and not each by its own: 96 / 1920 = 0.05
    // and -54 / 1920 = -0.028125. Dividing the vertical move by 1080 would give -0.05.
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical_R"), -0.028125f);
    // Look values are the movement of one frame, so a frame without movement has to write 0 or the
    // view would keep turning.
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal_R"), 0.0f) << "the mouse stopped";
}

TEST_F(DesktopKeyMapTest, TheClickThatLocksTheCursorIsNotAShot) {
    InputSimulation::PressMouseButton(0);
    Step();
    Cursor::SetLockState(CursorLockMode::Locked);  // the game takes the pointer on that click
    // Several frames pass with the button down, so ignoring it in just the frame of the lock would
    // not be enough. It must go up once before it counts again.
    Step(3);
    EXPECT_FALSE(CPIM::GetButton("Fire")) << "held since before the lock";
    InputSimulation::ReleaseMouseButton(0);
    Step();
    InputSimulation::PressMouseButton(0);
    Step();
    EXPECT_TRUE(CPIM::GetButton("Fire")) << "the next click fires";
    InputSimulation::ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(CPIM::GetButton("Fire"));
}

TEST_F(DesktopKeyMapTest, SettingsReplaceTheDefaultsAndTheMapCanBeSwitchedOff) {
    DesktopKeyMapSettings s;
    // The first key list pulls the axis down and the second pushes it up, so PageUp reads as 1.
    s.axes = {{"Vertical_Heli", {KeyCode::PageDown}, {KeyCode::PageUp}}};
    s.buttons = {{{"Fire2"}, {KeyCode::G}}};
    s.mouseLook = false;
    // The new settings replace the old ones whole and are not merged in: Space is held below, yet
    // Jump stays up because no binding names it any more.
    DesktopKeyMap::SetSettings(s);
    InputSimulation::PressKey(KeyCode::PageUp);
    InputSimulation::PressKey(KeyCode::G);
    InputSimulation::PressKey(KeyCode::Space);
    Step();
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Vertical_Heli"), 1.0f);
    EXPECT_TRUE(CPIM::GetButton("Fire2"));
    EXPECT_FALSE(CPIM::GetButton("Jump"));

    // Switching off freezes what was last written. G goes up afterwards, but Fire2 stays held
    // because the map no longer passes the release on.
    DesktopKeyMap::SetEnabled(false);
    InputSimulation::ReleaseKey(KeyCode::G);
    Step();
    EXPECT_TRUE(CPIM::GetButton("Fire2")) << "switched off: nothing is written";
}

// What the HUD's buttons show: the keys of the first binding naming a button, two at most, arrows only when
// nothing else moves the axis; every default button has a key, and no key presses two bindings.
TEST_F(DesktopKeyMapTest, LabelsNameTheKeysThatPressAButtonOrMoveAnAxis) {
    struct Case {
        std::string label, expected;
    };
    // The labels are built along with this array, while the default settings still apply;
    // SetSettings further down does not change them. Without a direction an axis label names the
    // negative key before the positive one, as in A/D, while 1 or -1 picks one side.
    const Case cases[] = {
        {DesktopKeyMap::ButtonLabel("Fire"), "LMB/Ctrl"},       {DesktopKeyMap::ButtonLabel("Jump"), "Space"},
        {DesktopKeyMap::ButtonLabel("Sprint"), "Shift"},        {DesktopKeyMap::ButtonLabel("GetOut"), "F"},
        {DesktopKeyMap::ButtonLabel("superPower1"), "3"},       {DesktopKeyMap::ButtonLabel("TurnLeft"), ","},
        {DesktopKeyMap::ButtonLabel("nothing"), ""},            {DesktopKeyMap::AxisLabel("Horizontal"), "A/D"},
        {DesktopKeyMap::AxisLabel("Vertical", 1), "W"},         {DesktopKeyMap::AxisLabel("Vertical_Heli", -1), "PgDn"},
        {DesktopKeyMap::KeyLabel(KeyCode::Escape), "Esc"},      {DesktopKeyMap::KeyLabel(KeyCode::F1), "F1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.label, c.expected);
    DesktopKeyMapSettings arrows;
    arrows.axes = {{"Horizontal", {KeyCode::LeftArrow}, {KeyCode::RightArrow}}};
    DesktopKeyMap::SetSettings(arrows);
    EXPECT_EQ(DesktopKeyMap::AxisLabel("Horizontal"), "Left/Right");

    const DesktopKeyMapSettings defaults = DesktopKeyMap::Defaults();
    std::vector<KeyCode> used;
    for (const KeyButtonBinding& b : defaults.buttons) {
        EXPECT_FALSE(b.keys.empty()) << b.buttons.front();
        for (KeyCode k : b.keys) {
            // The list holds the keys of the current binding too, so a key listed twice within one
            // binding also fails. Axis keys are not looked at.
            EXPECT_EQ(std::count(used.begin(), used.end(), k), 0) << KeyCodeName(k) << " presses two bindings";
            used.push_back(k);
        }
    }
}

}  // namespace
}  // namespace Engine
