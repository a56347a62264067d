// Walking at the desktop, in "GamePlay" through the window: a second of W takes the hero as far at 10 frames a
// second, steady or uneven, as at 50 (within a tenth), from standing on the start plaza until he stops again.
#include "tests/content/DesktopPlay.h"

#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace {

class DesktopWalkRate : public DesktopPlay {
protected:
    // Ground distance of a second of W from standing to standing again, at fps frames a second.
    float WalkedInASecond(double fps, double jitter = 0.0) {
        LoadGamePlay();
        if (HasFatalFailure()) return 0.0f;
        SetFrameRate(fps, jitter);
        Play(1.0);
        const Engine::Vector3 from = HeroPosition();
        HoldKey(SDL_SCANCODE_W, 1.0);
        Play(1.0);  // and he comes to a stop
        const Engine::Vector3 walked = HeroPosition() - from;
        return Engine::Vector3(walked.x, 0.0f, walked.z).magnitude();
    }
};

}  // namespace

TEST_F(DesktopWalkRate, ASecondOfWWalksAsFarAt10FramesASecondAsAt50) {
    const float fast = WalkedInASecond(50.0);
    if (HasFatalFailure()) return;
    ASSERT_GT(fast, 0.5f) << "he walks";
    // The scene loaded again puts him back on his spawn point.
    const float slow = WalkedInASecond(10.0);
    const float uneven = WalkedInASecond(10.0, 0.5);
    if (HasFatalFailure()) return;
    EXPECT_NEAR(slow, fast, fast * 0.1f) << "10 frames a second";
    EXPECT_NEAR(uneven, fast, fast * 0.1f) << "10 frames a second, each up to half a frame longer or shorter";
}
