// Mouse look and walking at the desktop, in "GamePlay" through the window: the game holds the pointer from
// the start of play, the mouse turns the camera, W walks where it looks, at a steady and at a low, uneven
// frame rate, and however long the player waits between the turn and W.
#include "tests/content/DesktopPlay.h"

#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct LookThenWalk {
    const char* name;
    double fps;
    double jitter;  // share of a frame each frame may be longer or shorter
    double pause;   // seconds between the turn and W
};

constexpr LookThenWalk kCases[] = {
    {"50 fps, W at once", 50.0, 0.0, 0.3},
    {"10 fps uneven, W at once", 10.0, 0.6, 0.3},
    {"24 fps uneven, W at once", 24.0, 0.5, 0.3},
    {"50 fps, W after 2 s", 50.0, 0.0, 2.0},
    {"10 fps uneven, W after 2 s", 10.0, 0.6, 2.0},
};

Engine::Vector3 FromYaw(float degrees) {
    const float r = degrees * 0.01745329f;
    return {std::sin(r), 0.0f, std::cos(r)};
}

}  // namespace

TEST_F(DesktopPlay, TheMouseTurnsTheCameraAndWWalksWhereItLooks) {
    for (const LookThenWalk& c : kCases) {
        SCOPED_TRACE(c.name);
        LoadGamePlay();
        if (HasFatalFailure()) return;
        SetFrameRate(c.fps, c.jitter);
        Play(0.5);
        const float before = Yaw(CameraForward());
        MoveMouse(300, 0, 6);
        Play(c.pause);
        const Engine::Vector3 looked = CameraForward();
        EXPECT_GT(FlatAngle(looked, FromYaw(before)), 45.0f) << "the mouse turned the camera without any key first";

        const Engine::Vector3 start = HeroPosition();
        float worst = 0.0f;
        KeyDown(SDL_SCANCODE_W);
        for (double t = 0.0; t < 1.0; t += 0.05) {
            Play(0.05);
            worst = std::max(worst, FlatAngle(CameraForward(), looked));
        }
        KeyUp(SDL_SCANCODE_W);
        PlayFrames(1);
        const Engine::Vector3 walked = HeroPosition() - start;
        EXPECT_GT(Engine::Vector3(walked.x, 0, walked.z).magnitude(), 1.0f) << "he walked";
        EXPECT_LT(FlatAngle(walked, looked), 15.0f) << "toward where the camera looked";
        EXPECT_LT(FlatAngle(HeroForward(), looked), 15.0f) << "and faces that way";
        EXPECT_LT(worst, 15.0f) << "the camera stayed where the mouse turned it";
    }
}

TEST_F(DesktopPlay, EscapeFreesThePointerAndAClickOutsideTheButtonsTakesItBackOnceThePauseIsClosed) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    TapKey(SDL_SCANCODE_ESCAPE);
    Play(0.2);
    const float freed = Yaw(CameraForward());
    MoveMouse(300, 0, 6);
    Play(0.2);
    EXPECT_LT(FlatAngle(CameraForward(), FromYaw(freed)), 2.0f) << "the free mouse is the pointer, not the look";

    // Escape also opened the pause panel: a second one closes it and leaves the pointer free.
    TapKey(SDL_SCANCODE_ESCAPE);
    Play(0.2);
    MoveMouse(300, 0, 6);
    Play(0.2);
    EXPECT_LT(FlatAngle(CameraForward(), FromYaw(freed)), 2.0f) << "still the pointer after the pause";

    Click(kWidth / 2, kHeight / 3);
    Play(0.2);
    MoveMouse(300, 0, 6);
    Play(0.2);
    EXPECT_GT(FlatAngle(CameraForward(), FromYaw(freed)), 45.0f) << "the click took the pointer back";
}
