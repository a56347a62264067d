// The touch widgets, driven by fingers through the event system: the values each writes, their dead zones
// and limits, registration on enable, and the look switcher's hand-over between rotate pad and aim pad.
#include "tests/game/camera/ControlsFixture.h"

#include "game/camera/Controls.h"
#include "game/camera/Steering.h"

#include "engine/core/Time.h"
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::InputSimulation;
using Engine::Vector2;
using Game::Character::AxisOption;
using Game::Character::Controls;
using Game::Character::ControlStyle;
using Game::Character::JoyPad;
using Game::Character::Joystick;
using Game::Character::LookControlsSwitcher;
using Game::Character::Steering;
using Game::Character::TouchPad;
using Game::Character::Wheel;

// Sends simulated fingers to the widgets and reads the virtual axes and buttons they write. Down,
// MoveTo and Up each change one finger and then run a frame, so the widget has handled the event
// before the next check; an extra Step stands for a finger that keeps still. Positions are screen
// pixels on a canvas 1920 wide, and the expected values follow from a widget's range, dead zone or
// sensitivity. Axis names are shared between widgets, so a widget must own the registration of a
// name before its values show up.
class TouchWidgetsTest : public ControlsFixture {
protected:
    void Down(int finger, Vector2 at) {
        InputSimulation::TouchDown(finger, at);
        Step();
    }
    void MoveTo(int finger, Vector2 at) {
        InputSimulation::TouchMove(finger, at);
        Step();
    }
    void Up(int finger) {
        InputSimulation::TouchUp(finger);
        Step();
    }
};

TEST_F(TouchWidgetsTest, JoyPadDeadZoneAndRange) {
    JoyPad* pad = MakePad();
    pad->UsePad = false;
    pad->JoySensitivityLimit = 0.2f;
    // The pad is switched on after its settings are in place, so it starts with them.
    pad->gameObject()->SetActive(true);
    Step();

    const Vector2 press(1500, 400);
    const struct {
        float offset, expected;
    } steps[] = {{20, 0.0f}, {60, 0.5f}, {150, 1.0f}, {-60, -0.5f}, {-20, 0.0f}};
    for (const auto& s : steps) {
        Down(1, press);
        MoveTo(1, press + Vector2(s.offset, 0));
        EXPECT_NEAR(Controls::GetAxis("Horizontal"), s.expected, 1e-4f) << s.offset << " px";
        EXPECT_FLOAT_EQ(Controls::GetAxis("Vertical"), 0.0f);
        // The finger is lifted after each case so that the next press starts from a fresh base.
        // After the 150 px case the old base would be off by 50 px.
        Up(1);
        EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
        EXPECT_FALSE(pad->dragging());
    }
    // Past the range the base is pulled along: coming back 60 px then reads the offset from the moved base.
    Down(1, press);
    MoveTo(1, press + Vector2(150, 0));
    MoveTo(1, press + Vector2(90, 0));
    // 40 px of 100 is 0.4, and past the dead zone that is (0.4 - 0.2) / 0.8 = 0.25.
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.25f, 1e-4f) << "40 px from the base, which was pulled to +50";
    Up(1);
}

TEST_F(TouchWidgetsTest, JoyPadSwipeWritesTheDirectionOfTheMotionThenTheStick) {
    JoyPad* pad = MakePad();
    pad->gameObject()->SetActive(true);
    Step();
    Down(1, {1500, 400});
    MoveTo(1, {1500, 430});
    EXPECT_NEAR(Controls::GetAxis("Vertical"), 1.0f, 1e-5f) << "a unit direction while the finger moves";
    // A frame without motion has no direction to report, so the pad falls back to the stick
    // position: 30 px of 100 is 0.3.
    Step();
    EXPECT_NEAR(Controls::GetAxis("Vertical"), 0.3f, 1e-4f) << "a still finger: the thumb's offset from the base";
    Up(1);
}

TEST_F(TouchWidgetsTest, JoystickClampsEachAxisToItsRange) {
    Joystick* stick = MakeStick("Stick", game, {400, 400});
    Step();
    Down(1, {400, 400});
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
    MoveTo(1, {450, 250});
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f, 1e-5f);
    EXPECT_NEAR(Controls::GetAxis("Vertical"), -1.0f, 1e-5f);
    const Engine::Transform* thumb = stick->Thumb->transform();
    // The axes and the thumb are limited differently. The offset (50, -150) gives 0.5 and -1 with
    // each axis clamped by itself, while the thumb keeps the direction and is shortened from 158
    // px to 100, to about (31.6, -94.9).
    EXPECT_NEAR((thumb->position() - Engine::Vector3(400, 400, 0)).magnitude(), 100.0f, 1e-3f) << "the thumb stays on the rim";
    Up(1);
    EXPECT_FLOAT_EQ(Controls::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(thumb->position().Equals(Engine::Vector3(400, 400, 0)));

    stick->InputModefaer = Engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    stick->axesToUse = AxisOption::OnlyVertical;
    // Axes are registered on enable, so the stick has to go off and on again for the new axis
    // choice to count.
    stick->SetEnabled(false);
    stick->SetEnabled(true);
    EXPECT_FALSE(CPIM::AxisExists("Horizontal"));
    Down(1, {400, 400});
    MoveTo(1, {500, 350});
    // 50 px down is half the range, and the curve maps 0.5 to 0.25. The curve sees the size
    // without the sign, which is put back afterwards. The 100 px to the right count for nothing
    // with the horizontal axis unused.
    EXPECT_NEAR(Controls::GetAxis("Vertical"), -0.25f, 1e-5f) << "through the response curve, sign kept";
    Up(1);
}

TEST_F(TouchWidgetsTest, TouchPadLookWritesThisFramesMotion) {
    Touchable(Rect("Look", game, {1, 0}, {960, 1080}));
    auto* pad = game->transform()->GetChild(0)->gameObject()->AddComponent<TouchPad>();
    Step();
    Down(2, {1200, 500});
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
    MoveTo(2, {1296, 500});
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.05f, 1e-6f) << "96 px of 1920";
    Step();
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f) << "the finger stopped";
    MoveTo(2, {1296, 446});
    // Vertical motion is divided by the width too: -54 / 1920 = -0.028125. Dividing by the height
    // of 1080 would give -0.05.
    EXPECT_NEAR(Controls::GetAxis("Vertical"), -0.028125f, 1e-6f);
    Up(2);
    EXPECT_FALSE(pad->dragging());

    pad->ControlType = ControlStyle::Relative;
    pad->Sensitivity = 2.0f;
    Down(2, {1200, 500});
    MoveTo(2, {1300, 500});
    Step();
    // The press-to-finger offset of 100 px shrinks to length 1 and is then multiplied by the
    // sensitivity of 2, so this axis can go beyond 1.
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 2.0f) << "relative: the unit direction from the press, kept while still";
    Up(2);
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchWidgetsTest, WheelTurnsWithTheFingerUpTo540Degrees) {
    Engine::RectTransform* image = Rect("Wheel", game, {0.5f, 0.5f}, {300, 300});
    // Inactive while it is put together, so that WheelImage is set before the widget is enabled.
    image->gameObject()->SetActive(false);
    Touchable(image);
    auto* w = image->gameObject()->AddComponent<Wheel>();
    w->WheelImage = image->gameObject();
    image->gameObject()->SetActive(true);
    Step();
    const Vector2 centre(960, 540);
    // Press on the right of the rim, then go round anticlockwise in 30° steps (to the left of the centre
    // the arctangent jumps by 180°, which turns nothing).
    Down(1, centre + Vector2(150, 0));
    float last = 0.0f;
    // 48 steps of 30 degrees are four full turns, 1440 degrees. That reaches the 540 limit even
    // though some steps turn nothing, and leaves enough turning afterwards to show that the angle
    // stays there.
    for (int step = 1; step <= 48; ++step) {
        const float a = static_cast<float>(step) * 30.0f * Engine::Mathf::Deg2Rad;
        MoveTo(1, centre + Vector2(std::cos(a), std::sin(a)) * 150.0f);
        const float axis = Controls::GetAxis("Horizontal");
        ASSERT_LE(std::fabs(axis), 1.0f);
        ASSERT_GE(axis, last - 1e-4f) << "never turns back while the finger goes round";
        last = axis;
    }
    EXPECT_FLOAT_EQ(w->currentAngle(), 540.0f);
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 1.0f);
    Up(1);
    RunFor(1.0);
    EXPECT_LT(w->currentAngle(), 540.0f * 0.5f) << "let go, it returns toward straight";
    EXPECT_GT(w->currentAngle(), 0.0f);
}

TEST_F(TouchWidgetsTest, SteeringTurnsOnlyBeyondTwentyPixelsAndReturns) {
    Engine::RectTransform* image = Rect("SteeringWheel", game, {0.5f, 0.5f}, {200, 200});
    image->gameObject()->SetActive(false);
    Touchable(image);
    auto* s = image->gameObject()->AddComponent<Steering>();
    s->UI_Element = image->gameObject();
    image->gameObject()->SetActive(true);
    s->InitEventsSystem();
    Step();
    const Vector2 centre(960, 540);
    Down(1, centre + Vector2(0, 100));
    // (10, 5) is about 11 px from the centre. So near to it a small slip of the finger would mean
    // a large change of angle, and the wheel ignores it.
    MoveTo(1, centre + Vector2(10, 5));
    EXPECT_FLOAT_EQ(s->GetAngle(), 0.0f) << "within 20 px of the centre";
    Up(1);
    Down(1, centre + Vector2(0, 100));
    MoveTo(1, centre + Vector2(100, 0));
    EXPECT_NEAR(s->GetAngle(), 90.0f, 1e-3f) << "a quarter turn to the right";
    EXPECT_TRUE(s->held());
    Up(1);
    EXPECT_FALSE(s->held());
    RunFor(0.2);
    // The release frame and the ten frames of RunFor make eleven, 0.22 s: 90 - 44 = 46 degrees
    // left. The following second could undo 200 degrees, so the wheel must stop at 0 and not swing
    // past it.
    EXPECT_NEAR(s->GetAngle(), 90.0f - 200.0f * 0.22f, 1e-3f) << "back at 200 degrees per second from the release frame on";
    RunFor(1.0);
    EXPECT_FLOAT_EQ(s->GetAngle(), 0.0f);
    EXPECT_THROW(s->PressEvent(nullptr), Engine::Error);
}

TEST_F(TouchWidgetsTest, RegistrationBelongsToTheFirstWidgetOfAName) {
    Joystick* first = MakeStick("First", game, {400, 400});
    Step();
    // The capture has to exist before the second stick is made, because the refusal is logged
    // while that stick registers.
    Engine::Testing::LogCapture log;
    Joystick* second = MakeStick("Second", game, {800, 400});
    EXPECT_TRUE(log.Contains("There is already a virtual axis named Horizontal registered.", Engine::LogLevel::Error));
    Down(1, {800, 400});
    MoveTo(1, {850, 400});
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f) << "the refused widget writes nowhere";
    Up(1);
    first->SetEnabled(false);
    EXPECT_FALSE(CPIM::AxisExists("Horizontal"));
    // The name is free now, but the second stick does not take it over by itself. It tries to
    // register again when it is enabled.
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_TRUE(CPIM::AxisExists("Horizontal"));
}

TEST_F(TouchWidgetsTest, TheLookSwitcherHandsTheFingerToTheAimPadAndBack) {
    BuildControls();
    ASSERT_TRUE(rotatePad->isActiveAndEnabled());
    const Vector2 aimCentre(1920 - 200 - 150, 200 + 150);
    Down(4, aimCentre);
    // The switch happens on the press itself: with the finger not yet moved, the aim pad is on,
    // the rotate pad is off and both buttons are held.
    EXPECT_FALSE(rotatePad->enabled());
    EXPECT_TRUE(aimPad->isActiveAndEnabled());
    EXPECT_TRUE(Controls::GetButton("Aim"));
    EXPECT_TRUE(Controls::GetButton("Fire"));
    MoveTo(4, aimCentre + Vector2(0, 50));
    EXPECT_NEAR(Controls::GetAxis("Vertical_R"), 1.0f, 1e-5f) << "the aim pad steers now";
    Up(4);
    EXPECT_TRUE(rotatePad->isActiveAndEnabled());
    EXPECT_FALSE(aimPad->enabled());
    EXPECT_FALSE(Controls::GetButton("Aim"));
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_FLOAT_EQ(Controls::GetAxis("Vertical_R"), 0.0f);

    // Somewhere else on the look area: the rotate pad turns the camera.
    Down(4, {1100, 800});
    MoveTo(4, {1196, 800});
    // The rotate pad reports motion as a share of the screen width, 96 / 1920 = 0.05, where the
    // aim pad gave a full 1 for 50 px.
    EXPECT_NEAR(Controls::GetAxis("Horizontal_R"), 0.05f, 1e-6f);
    Up(4);
}

TEST_F(TouchWidgetsTest, TheLookSwitcherWithoutItsPadsSwitchesItselfOff) {
    Engine::Testing::LogCapture log;
    auto* lone = Touchable(Rect("Lone", game, {0.5f, 0.5f}, {100, 100}))->gameObject();
    auto* s = lone->AddComponent<LookControlsSwitcher>();
    EXPECT_TRUE(log.Contains("Can't find TouchPad", Engine::LogLevel::Error));
    // Checked without running a frame: adding the component to an active object is enough for it
    // to look for its pads, log the error and disable itself.
    EXPECT_FALSE(s->enabled());
}
