// Real window events (pushed into SDL's queue, pumped by the render module's window) become keys, mouse
// positions, touches and the back key exactly as injected input does.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/render/detail/RenderHooks.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::TestWorld;

// Each helper only queues an event; Input sees nothing until the next Step() runs a frame. Tests
// therefore push first, step once, then read, and a state that lasts one frame has to be checked
// before the following Step().
class WindowEventsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        WindowSettings settings;
        settings.width = 320;
        settings.height = 240;
        settings.hidden = true;
        // A failed assertion leaves SetUp() here and googletest then skips the test body, so the
        // native window is not asked for when no window was opened.
        ASSERT_TRUE(Window::Open(settings));
        Input::Initialize();
        Step();
        windowId = SDL_GetWindowID(static_cast<SDL_Window*>(RenderHooks::NativeWindow()));
        // The size is read back instead of taken from the settings, since a platform may grant
        // another one. Mouse events are given in these window units.
        SDL_GetWindowSize(static_cast<SDL_Window*>(RenderHooks::NativeWindow()), &windowW, &windowH);
    }
    // Only the scancode is filled in; the layout-dependent key symbol stays zero, so a mapping
    // based on symbols would find no key here.
    void Key(Uint32 type, SDL_Scancode sc) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = windowId;
        e.key.keysym.scancode = sc;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    // SDL_Event is a union, so the type decides whether the motion or the button struct is filled.
    // Coordinates count from the top left, with y growing downwards.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = windowId;
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = windowId;
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Finger coordinates are fractions of the window from 0 to 1, again from the top left, not
    // pixels as in Mouse().
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    Uint32 windowId = 0;
    int windowW = 0, windowH = 0;
};

TEST_F(WindowEventsTest, KeysAreReadByTheirPlaceOnTheKeyboardAndBackIsEscape) {
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
    };
    const Case cases[] = {{SDL_SCANCODE_W, KeyCode::W},          {SDL_SCANCODE_SPACE, KeyCode::Space},
                          {SDL_SCANCODE_KP_0, KeyCode::Keypad0},  {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
                          {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
                          {SDL_SCANCODE_F5, KeyCode::F5},         {SDL_SCANCODE_9, KeyCode::Alpha9}};
    for (const Case& c : cases) {
        Key(SDL_KEYDOWN, c.scancode);
        Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.scancode);
        // Releasing before the next case leaves no key held, so each press starts from an idle
        // keyboard.
        Key(SDL_KEYUP, c.scancode);
        Step();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetScancodeName(c.scancode);
    }
}

TEST_F(WindowEventsTest, MousePositionsAreScreenPixelsFromTheBottomLeft) {
    // A quarter down from the top is three quarters up from the bottom: y = 60 in a window 240
    // high becomes 180. The tolerance of one pixel covers the integer division and the flip.
    Mouse(SDL_MOUSEMOTION, windowW / 4, windowH / 4);
    Step();
    EXPECT_NEAR(Input::mousePosition().x, Screen::width() / 4.0f, 1.0f);
    EXPECT_NEAR(Input::mousePosition().y, Screen::height() * 0.75f, 1.0f);
    Mouse(SDL_MOUSEBUTTONDOWN, windowW / 2, windowH / 2);
    Step();
    ASSERT_EQ(Input::touchCount(), 1) << "the left button is touch 0";
    EXPECT_NEAR(Input::GetTouch(0).position().x, Screen::width() / 2.0f, 1.0f);
    Mouse(SDL_MOUSEBUTTONUP, windowW / 2, windowH / 2);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowEventsTest, FingersAreTouchesAndTheMouseEventsMadeFromThemAreIgnored) {
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made out of a touch. Counting it as well
    // would give a second touch or hold button 0 down for the same finger.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's id 77 comes out as 0: the engine hands out its own small finger ids.
    EXPECT_EQ(Input::GetTouch(0).fingerId(), 0);
    EXPECT_NEAR(Input::GetTouch(0).position().x, Screen::width() * 0.25f, 0.5f);
    EXPECT_NEAR(Input::GetTouch(0).position().y, Screen::height() * 0.75f, 0.5f);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Moved);
    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    Step();
    // A lifted finger can still be read in the frame that handles its release, which is how
    // callers get to see the Ended phase.
    EXPECT_EQ(Input::GetTouch(0).phase(), TouchPhase::Ended);
    EXPECT_TRUE(Input::touchSupported());
}

TEST_F(WindowEventsTest, TextAndKeyRepeatsAreHandled) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    t.text.windowID = windowId;
    std::snprintf(t.text.text, sizeof(t.text.text), "%s", "ok");
    SDL_PushEvent(&t);
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    Step();
    // The string comes from the text event alone; the A pressed in the same frame adds no letter
    // to it.
    EXPECT_EQ(Input::inputString(), "ok");
    // Built by hand because Key() leaves the repeat flag at zero. No release of A was pushed, so
    // the key must still read as held afterwards.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.scancode = SDL_SCANCODE_A;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "a held key's repeats are not new presses";
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

}  // namespace
}  // namespace Engine
