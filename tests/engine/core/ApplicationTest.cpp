// Application and Screen: quit, pause and focus calls, settings.
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Writes down each application callback as a word, in order of arrival, so a test can compare the
// whole sequence with one vector and catch a missing, extra or misplaced call. It can also quit
// from inside its own Update.
class AppListener : public Behaviour {
    ENGINE_COMPONENT(AppListener)
public:
    std::vector<std::string> calls;
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
    void Update() override {
        // Counts before comparing, so quitAt = 5 quits during the fifth Update. The default of -1
        // is not met, since the count starts at 1.
        if (++frames == quitAt) Application::Quit();
    }
    int frames = 0;
    int quitAt = -1;
};

class ApplicationTest : public TestWorld {};

TEST_F(ApplicationTest, PauseFocusAndQuitReachLiveBehaviours) {
    auto* live = CreateWith<AppListener>("live");
    auto* disabled = CreateWith<AppListener>("disabled");
    disabled->SetEnabled(false);
    Application::SetPaused(true);
    Application::SetPaused(true);  // no change: no call
    Application::SetPaused(false);
    Application::SetFocused(false);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_EQ(live->calls, (std::vector<std::string>{"pause", "resume", "blur"}));
    EXPECT_TRUE(disabled->calls.empty());
}

TEST_F(ApplicationTest, QuitStopsTheFixedLoop) {
    auto* live = CreateWith<AppListener>("live");
    live->quitAt = 5;
    // Ten seconds at 0.02 would be 500 frames. A result of 5 means the frame that calls Quit is
    // still counted and no further one starts.
    const long frames = PlayerLoop::RunFixed(10.0, 0.02);
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(live->calls, (std::vector<std::string>{"quit"}));
    Runtime::Reset();
    EXPECT_FALSE(Application::isQuitting());
}

TEST_F(ApplicationTest, RunFixedRunsWholeFrames) {
    EXPECT_EQ(PlayerLoop::RunFixed(1.0, 0.02), 50);
    // Fifty steps of 0.02 need not add up to exactly 1 in floating point, hence the comparison
    // with a tolerance.
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
}

TEST_F(ApplicationTest, ScreenDefaultsAndResolution) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    Screen::SetDisplaySize(1080, 2340);
    int w = 0, h = 0;
    Screen::resolutionChanged() += [&](int nw, int nh, bool) {
        w = nw;
        h = nh;
    };
    // Both arguments are worked out before the call, from the display size set above: 1080 * 0.8 =
    // 864 and 2340 * 0.8 = 1872. currentResolution still reports the display's 1080 afterwards.
    Screen::SetResolution(static_cast<int>(Screen::width() * 0.8), static_cast<int>(Screen::height() * 0.8), true);
    EXPECT_EQ(Screen::width(), 864);
    EXPECT_EQ(Screen::height(), 1872);
    EXPECT_EQ(w, 864);
    EXPECT_EQ(h, 1872);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution().width, 1080);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 864, 1872));
    Runtime::Reset();
    EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(ApplicationTest, SettableFacts) {
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    // Zero is not kept as a rate: it reads back as -1.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(Application::persistentDataPath().empty());
    EXPECT_TRUE(Application::isPlaying());
}

}  // namespace
