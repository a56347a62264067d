// Input a desktop player gives by accident, in "GamePlay" through the window: a key still held down while the
// window loses its focus (its release goes to another window), and two keys of one action pressed together.
#include "tests/content/DesktopPlay.h"

#include "engine/input/CrossPlatformInputManager.h"

#include <gtest/gtest.h>

namespace {

float Flat(const Engine::Vector3& v) { return Engine::Vector3(v.x, 0, v.z).magnitude(); }

}  // namespace

TEST_F(DesktopPlay, AKeyHeldWhenTheWindowLosesItsFocusIsLetGo) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    KeyDown(SDL_SCANCODE_W);
    Play(1.0);
    const Engine::Vector3 walking = HeroPosition();
    LoseFocus();  // W's release now goes to the other window: no key-up arrives here
    Play(1.0);
    const Engine::Vector3 stopping = HeroPosition();
    Play(1.0);
    EXPECT_LT(Flat(HeroPosition() - stopping), 0.05f) << "he does not walk on by himself";
    EXPECT_GT(Flat(stopping - walking), 0.0f);
    EXPECT_FLOAT_EQ(Engine::CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
}

TEST_F(DesktopPlay, TwoKeysOfOneActionActOnce) {
    using CPIM = Engine::CrossPlatformInputManager;
    LoadGamePlay();
    if (HasFatalFailure()) return;
    // W and the up arrow both walk forward: together as fast as one. (Turned round first: the start faces a
    // kerb a few steps ahead.)
    MoveMouse(500, 0, 6);
    HoldKey(SDL_SCANCODE_W, 0.8);  // he turns round
    Play(1.0);
    Engine::Vector3 from = HeroPosition();
    HoldKey(SDL_SCANCODE_W, 1.0);
    const float one = Flat(HeroPosition() - from);
    Play(1.0);
    from = HeroPosition();
    KeyDown(SDL_SCANCODE_UP);
    HoldKey(SDL_SCANCODE_W, 1.0);
    KeyUp(SDL_SCANCODE_UP);
    PlayFrames(1);
    const float both = Flat(HeroPosition() - from);
    EXPECT_GT(one, 1.0f);
    EXPECT_NEAR(both, one, one * 0.1f);

    // Ctrl and the left mouse button both fire: one press while either is held, one release when both are up.
    int downs = 0, ups = 0;
    const auto frame = [&] {
        PlayFrames(1);
        downs += CPIM::GetButtonDown("Fire") ? 1 : 0;
        ups += CPIM::GetButtonUp("Fire") ? 1 : 0;
    };
    KeyDown(SDL_SCANCODE_LCTRL);
    frame();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    frame();
    KeyUp(SDL_SCANCODE_LCTRL);
    frame();
    EXPECT_TRUE(CPIM::GetButton("Fire")) << "the mouse button still holds it";
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    frame();
    frame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}
