// The loading screen: the start scene shows it from its first frame, and the scene loader shows it while the
// next scene loads; never a black screen.
#include "content/ContentRegistry.h"

#include "game/foundation/SceneLoader.h"
#include "tests/content/BenchmarkDone.h"
#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using Game::GlobalComponent::SceneLoader;

struct Look {
    double background = 0;  // share of the frame in the screen's dark blue
    double bright = 0;      // share of near-white pixels (the title)
};

Look LookOf(const Engine::Image& frame) {
    long background = 0, bright = 0;
    for (const Engine::Color32& p : frame.pixels) {
        if (std::abs(p.r - 13) < 6 && std::abs(p.g - 18) < 6 && std::abs(p.b - 33) < 6) ++background;
        if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
    }
    const double n = static_cast<double>(frame.pixels.size());
    return {background / n, bright / n};
}

class LoadingScreen : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
        Content::RegisterAll();
    }
    void ExpectTheScreen(const char* when) {
        // One file per test and moment: the test programs run side by side in one folder.
        std::string file = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + when + ".png";
        std::replace(file.begin(), file.end(), ' ', '-');
        const auto frame = DrawnFrames::Capture(file, [&] { Step(1); });
        ASSERT_TRUE(frame.has_value()) << when;
        const Look look = LookOf(*frame);
        EXPECT_GT(look.background, 0.6) << when;
        EXPECT_GT(look.bright, 0.003) << when << ": the title";
    }
};

}  // namespace

TEST_F(LoadingScreen, ALaterLaunchShowsItFromTheFirstFramesAndWhileTheMenuLoads) {
    BenchmarkDone::Store();
    Engine::SceneManager::LoadSceneImmediate("Starter");
    ExpectTheScreen("first frame");
    RunFor(1.0);
    ExpectTheScreen("after a second");

    // 3 s after the start the loader takes over; its screen fills its bar as the menu loads.
    while (!SceneLoader::Current() && Engine::Time::timeAsDouble() < 5.0) Step();
    ASSERT_NE(SceneLoader::Current(), nullptr);
    ASSERT_NE(SceneLoader::Current()->progressBar.Get(), nullptr);
    ExpectTheScreen("while the menu loads");
    while (SceneLoader::Current() && Engine::Time::timeAsDouble() < 8.0) Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_EQ(SceneLoader::Current(), nullptr) << "the screen goes with the load";
}

TEST_F(LoadingScreen, AFirstLaunchShowsItUntilTheBenchmarkLeadsOn) {
    Engine::SceneManager::LoadSceneImmediate("Starter");
    ExpectTheScreen("first frame");
    RunFor(0.3);
    ExpectTheScreen("during the benchmark");
}

TEST_F(LoadingScreen, TheLoadersBarFollowsTheProgress) {
    BenchmarkDone::Store();
    Engine::SceneManager::LoadSceneImmediate("MainMenu");
    Step();
    SceneLoader::LoadScene("GamePlay");
    Step();
    SceneLoader* loader = SceneLoader::Current();
    ASSERT_NE(loader, nullptr);
    float last = -1;
    // The city's navigation mesh builds on worker threads, so a loaded machine needs more frames: bound by real time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (SceneLoader::Current() && std::chrono::steady_clock::now() < giveUp) {
        EXPECT_FLOAT_EQ(loader->progressBar->fillAmount(), loader->progress);
        EXPECT_GE(loader->progress, last);
        last = loader->progress;
        Step();
    }
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "GamePlay");
}
