// Keys, mouse and touches as game code reads them frame by frame, fed through the injection API exactly as
// window events would arrive.
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulation.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::TestWorld;

// Injects key, mouse, touch, text and focus events and checks what the input reads return in the
// frames that follow. Events wait until Step starts a frame; that frame turns them into held
// states, one-frame edges and touch phases, which stay as they are until the next Step. Where one
// Step is followed by another with no event between, the second shows that a one-frame state has
// ended. Tests that expect an error message open a log capture before the call that should cause
// it.
class InputDevicesTest : public TestWorld {};

// The three answers about one key in one frame. Held and up are never expected together: the
// release frame already reads as not held.
struct KeyFrame {
    bool held, down, up;
};

// Reads the current frame without stepping, so the caller decides which frame is checked. The text
// names that moment when a check fails.
void ExpectKey(KeyCode key, KeyFrame want, const char* when) {
    EXPECT_EQ(Input::GetKey(key), want.held) << when;
    EXPECT_EQ(Input::GetKeyDown(key), want.down) << when;
    EXPECT_EQ(Input::GetKeyUp(key), want.up) << when;
}

// As (held, down, up), the key goes from all false while the press waits, to (1,1,0), (1,0,0),
// (0,0,1) and back to all false. Code that reads input between frames must not see half-applied
// events.
TEST_F(InputDevicesTest, KeyDownHeldAndUpEachLastExactlyTheirFrame) {
    InputSimulation::PressKey(KeyCode::Space);
    ExpectKey(KeyCode::Space, {false, false, false}, "before the frame reads the press");
    Step();
    ExpectKey(KeyCode::Space, {true, true, false}, "frame of the press");
    Step();
    ExpectKey(KeyCode::Space, {true, false, false}, "held");
    InputSimulation::ReleaseKey(KeyCode::Space);
    Step();
    ExpectKey(KeyCode::Space, {false, false, true}, "frame of the release");
    Step();
    ExpectKey(KeyCode::Space, {false, false, false}, "after");
}

// If both events were applied in one frame the key would end up unpressed and a fast tap would be
// lost. The release is held back a frame instead, for keys and mouse buttons alike.
TEST_F(InputDevicesTest, APressAndReleaseWithinOneFrameIsSeenOverTwoFrames) {
    InputSimulation::PressKey(KeyCode::A);
    InputSimulation::ReleaseKey(KeyCode::A);
    InputSimulation::PressMouseButton(1);
    InputSimulation::ReleaseMouseButton(1);
    Step();
    ExpectKey(KeyCode::A, {true, true, false}, "first frame");
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Step();
    ExpectKey(KeyCode::A, {false, false, true}, "second frame");
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputDevicesTest, RepeatedPressesWhileHeldAreNotNewPresses) {
    InputSimulation::PressKey(KeyCode::W);
    Step();
    // Stands for the key repeat a window sends while a key stays down. Treating it as a new press
    // would fire the down edge again and again.
    InputSimulation::PressKey(KeyCode::W);
    Step();
    ExpectKey(KeyCode::W, {true, false, false}, "second press while held");
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputDevicesTest, KeysReadByName) {
    InputSimulation::PressKey(KeyCode::LeftShift);
    InputSimulation::PressKey(KeyCode::Keypad0);
    Step();
    EXPECT_TRUE(Input::GetKey("left shift"));
    EXPECT_TRUE(Input::GetKeyDown("[0]"));
    Testing::LogCapture log;
    // An unknown name reads as not pressed and logs an error that contains the name, so a misspelt
    // key in data can be found without stopping the game.
    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_TRUE(log.Contains("no such key", LogLevel::Error));
}

// Each name must lead back to the same code, and the spelling is fixed as well: keypad keys stand
// in brackets, so [3] and 3 are different keys.
TEST_F(InputDevicesTest, KeyCodeNamesRoundTrip) {
    struct Case {
        KeyCode key;
        const char* name;
    };
    const Case cases[] = {{KeyCode::A, "a"},           {KeyCode::Alpha7, "7"},        {KeyCode::Keypad3, "[3]"},
                          {KeyCode::Space, "space"},   {KeyCode::Escape, "escape"},   {KeyCode::UpArrow, "up"},
                          {KeyCode::F12, "f12"},       {KeyCode::Mouse1, "mouse 1"},  {KeyCode::LeftControl, "left ctrl"},
                          {KeyCode::KeypadPeriod, "[.]"}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeName(c.key), c.name);
        ASSERT_TRUE(KeyCodeFromName(c.name).has_value()) << c.name;
        EXPECT_EQ(*KeyCodeFromName(c.name), c.key) << c.name;
    }
    // Lookup ignores case, although the names handed out are lower case.
    EXPECT_EQ(*KeyCodeFromName("LEFT SHIFT"), KeyCode::LeftShift);
    EXPECT_FALSE(KeyCodeFromName("").has_value());
    EXPECT_FALSE(KeyCodeFromName("hyper").has_value());
    // Values that game data stores.
    EXPECT_EQ(static_cast<int>(KeyCode::Keypad0), 256);
    EXPECT_EQ(static_cast<int>(KeyCode::KeypadPeriod), 266);
}

TEST_F(InputDevicesTest, TheMouseActsAsTouchZero) {
    InputSimulation::MoveMouse({100, 50});
    InputSimulation::PressMouseButton(0);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId(), 0);
    EXPECT_EQ(t.phase(), TouchPhase::Began);
    EXPECT_EQ(t.position(), Vector2(100, 50));
    // A touch that has just begun has no earlier position to measure from, so its delta is zero
    // even though the mouse moved in the same frame.
    EXPECT_EQ(t.deltaPosition(), Vector2::zero);

    InputSimulation::MoveMouse({130, 70});
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase(), TouchPhase::Moved);
    // The delta runs from the previous frame: (130 - 100, 70 - 50) = (30, 20). The raw position
    // stays where the touch began.
    EXPECT_EQ(t.deltaPosition(), Vector2(30, 20));
    EXPECT_EQ(t.rawPosition(), Vector2(100, 50));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 70, 0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Stationary);

    InputSimulation::ReleaseMouseButton(0);
    Step();
    // An ended touch stays in the list for one more frame so that readers can see its last phase;
    // the count drops in the frame after that.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputDevicesTest, NoTouchFromTheMouseWhenSwitchedOffOrLocked) {
    Input::SetMouseActsAsTouch(false);
    InputSimulation::PressMouseButton(0);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // The switch affects only the touch made from the mouse; the button itself still reads as
    // held.
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputSimulation::ReleaseMouseButton(0);
    Input::SetMouseActsAsTouch(true);
    Cursor::SetLockState(CursorLockMode::Locked);
    Step();
    InputSimulation::PressMouseButton(0);
    InputSimulation::MoveMouseBy({5, -3});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mouseDelta(), Vector2(5, -3));
    // The classic mouse axis is a tenth of the mouse delta: 5 * 0.1 = 0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
}

// The ids given to TouchDown, here 7 and 9, are the device's own; game code sees small ids counted
// from 0. A finger keeps its id while it is down, even when its index in the list changes.
TEST_F(InputDevicesTest, FingersTakeTheLowestFreeIdAndKeepIt) {
    InputSimulation::TouchDown(7, {10, 10});
    InputSimulation::TouchDown(9, {200, 10});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId(), 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId(), 1);
    EXPECT_EQ(Input::GetTouch(1).position(), Vector2(200, 10));

    InputSimulation::TouchUp(7);
    Step();
    // The first step shows finger 7 as ended and the second drops it. What remains is index 0 with
    // id 1, so an index must not be used to follow a finger.
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId(), 1);

    InputSimulation::TouchDown(3, {50, 60});
    Step();
    // The new finger takes id 0 and is listed ahead of the older one, as the list follows the ids
    // and not the order of arrival.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId(), 0);  // id 0 was free again
    EXPECT_EQ(Input::GetTouch(0).position(), Vector2(50, 60));
    EXPECT_EQ(Input::GetTouch(1).fingerId(), 1);
}

// Down and up arrive before the same frame. The end is put off by one frame, so a reader waiting
// for Began does not miss the tap.
TEST_F(InputDevicesTest, AQuickTapShowsBeganThenEnded) {
    InputSimulation::TouchDown(1, {5, 5});
    InputSimulation::TouchUp(1);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputDevicesTest, SecondTapNearTheFirstCountsAsADoubleTap) {
    InputSimulation::TouchDown(1, {50, 50});
    Step();
    InputSimulation::TouchUp(1);
    // Only three short frames pass and the second tap lands (5, 2) away, near enough in time and
    // place to count as the same spot.
    Step(3);
    InputSimulation::TouchDown(1, {55, 52});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount(), 2);
    InputSimulation::TouchUp(1);
    // Forty steps of 0.02 s are 0.8 s. The next tap lands on the very same point, so it is time
    // alone that sets the count back to 1.
    Step(40);  // well past the double-tap interval
    InputSimulation::TouchDown(1, {55, 52});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount(), 1);
}

TEST_F(InputDevicesTest, LosingFocusReleasesEverything) {
    InputSimulation::PressKey(KeyCode::D);
    InputSimulation::TouchDown(1, {5, 5});
    Step(2);
    // No release events follow, so the keys and touches must be let go here or D would stay held.
    // The key shows a normal up edge, while the touch ends as Canceled so that it can be told from
    // a lifted finger.
    InputSimulation::LoseFocus();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputDevicesTest, SingleTouchModeReportsOnlyTheFirstFinger) {
    Input::SetMultiTouchEnabled(false);
    InputSimulation::TouchDown(1, {5, 5});
    InputSimulation::TouchDown(2, {50, 5});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId(), 0);
}

TEST_F(InputDevicesTest, GetTouchOutOfRangeIsAnError) {
    // Valid indices run from 0 to touchCount - 1, so with no touches even 0 throws.
    EXPECT_THROW(Input::GetTouch(0), Error);
    InputSimulation::TouchDown(1, {5, 5});
    Step();
    EXPECT_NO_THROW(Input::GetTouch(0));
    EXPECT_THROW(Input::GetTouch(1), Error);
    EXPECT_THROW(Input::GetTouch(-1), Error);
}

TEST_F(InputDevicesTest, ClassicAxesEaseAndRawAxesDoNot) {
    InputSimulation::PressKey(KeyCode::D);
    Step(5);  // 0.1 s at 3 units a second
    // Five steps of 0.02 s at 3 units a second: 5 * 0.02 * 3 = 0.3. The raw axis jumps straight to
    // 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    InputSimulation::ReleaseKey(KeyCode::D);
    InputSimulation::PressKey(KeyCode::LeftArrow);
    Step();  // a reversal snaps through zero first
    // The value drops from 0.3 to 0 and then moves one step the other way: -3 * 0.02 = -0.06.
    // Without the snap it would read 0.3 - 0.06 = 0.24 and the player would drift on in the old
    // direction.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.06f, 1e-4f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    Testing::LogCapture log;
    EXPECT_FLOAT_EQ(Input::GetAxis("Nope"), 0.0f);
    EXPECT_TRUE(log.Contains("Nope", LogLevel::Error));
}

TEST_F(InputDevicesTest, ClassicButtons) {
    InputSimulation::PressKey(KeyCode::Space);
    InputSimulation::PressMouseButton(0);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButton("Fire2"));
    Testing::LogCapture log;
    // A wrong button name is reported just like a wrong axis name, and reads as not pressed.
    EXPECT_FALSE(Input::GetButton("Dance"));
    EXPECT_TRUE(log.Contains("Dance", LogLevel::Error));
}

TEST_F(InputDevicesTest, TypedTextLastsOneFrame) {
    // The text is UTF-8 with a two-byte character in it. Both pieces join in order within the
    // frame. A hex escape swallows any hex digits after it, so text added behind one must not
    // begin with 0-9 or a-f.
    InputSimulation::TypeText("h\xC3\xA9");
    InputSimulation::TypeText("!");
    Step();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9!");
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputDevicesTest, ScrollLastsOneFrame) {
    // Scroll events within a frame add up, 2 + 1 = 3, and do not replace each other.
    InputSimulation::ScrollMouse({0, 2});
    InputSimulation::ScrollMouse({0, 1});
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero);
}

TEST_F(InputDevicesTest, StateIsGoneAfterAReset) {
    InputSimulation::PressKey(KeyCode::Space);
    Step();
    Cursor::SetLockState(CursorLockMode::Locked);
    // Space is never released and the cursor never unlocked, so it is the reset alone that must
    // clear both.
    Runtime::Reset();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

}  // namespace
}  // namespace Engine
