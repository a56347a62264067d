// The ads of a session, as a player meets them from "Starter" with ads filling and a remote period of 21 s: the
// wheel comes about 24.7 s after regular play begins, its close brings an interstitial, leaving through the pause
// panel brings another, and quitting leaves the quit report in the analytics file.
#include "content/ContentRegistry.h"

#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/economy/SpinWheel.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/interface/UIGameController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

using Game::Ads::GameUtils;
using Game::Ads::GP_AD;
using Game::GlobalComponent::GameFlowManagerExp;

// Runs a session against a data folder of its own with short service delays. The paths, service
// settings and ad flags it touches are process-wide, so TearDown puts them back for the next test.
class AdsGamePlay : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The process id keeps test processes running side by side out of each other's folder; the
        // removal clears what an earlier process with the same id left.
        dir = std::filesystem::temp_directory_path() / ("ads-gameplay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Read before the override below, so that TearDown can restore it.
        dataPath = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(dir.string());
        Engine::Analytics::UseFolder(dir);
        // Written before a scene loads, so the fetch finds it. The test later expects this 21 in
        // the ad manager.
        std::ofstream(dir / "remote_config.json") << R"({"RegularGamePlayAdTime": "21"})";
        Engine::ServiceSettings s;
        s.ads.loadDelay = 0.5;
        s.ads.initDelay = 0.1;
        s.ads.unitIds = {{"interstitial", "unit-inter"}, {"rewarded", "unit-rewarded"}, {"appOpen", "unit-open"},
                         {"smallBanner", "unit-small"}, {"smallBanner2", "unit-small2"}, {"bigBanner", "unit-big"}};
        s.remoteConfig.fetchDelay = 0.1;
        s.panels.headlessCloseSeconds = 1.0;
        Engine::Services::SetSettings(s);
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
        Engine::Services::SetSettings(Engine::ServiceSettings{});
        Engine::Application::SetPersistentDataPath(dataPath);
        // These flags are static and outlive the scene, so they are cleared by hand.
        GameUtils::FIREBASE_INITIALIZED = false;
        GameUtils::DisableAllADS = GameUtils::DisableBanner = GameUtils::DisableMRec = false;
        GameUtils::DisableInterstitial = GameUtils::DisableAppOpen = false;
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
    // Frames (a short real pause each: loads build on workers) until done, at most `seconds` of real time.
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        // The limit is in real time because the wheel sets the time scale to 0, and a limit in
        // game time would then never run out. The condition is tested before the first frame, so
        // one that already holds costs no step.
        const double end = Engine::Time::realtimeSinceStartupAsDouble() + seconds;
        while (!done() && Engine::Time::realtimeSinceStartupAsDouble() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // Counts lines, not occurrences: a line holding the text twice adds one. A file that cannot be
    // opened gives 0.
    static int Lines(const std::string& text) {
        int n = 0;
        std::ifstream in(Engine::Analytics::filePath());
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    static bool WheelLoaded() { return Engine::SceneManager::GetSceneByName(GP_AD::SpinSceneName).isLoaded(); }
    static bool FullScreen() { return Engine::AdNetwork::isFullScreenAdShowing(); }

    std::filesystem::path dir;
    std::string dataPath;
};

TEST_F(AdsGamePlay, TheWheelAndTwoInterstitialsOfASessionAndTheQuitReport) {
    Content::RegisterAll();
    // A returning player: the session's ads come in regular play, after the intro and tutorial of a first visit.
    Content::MarkFirstRunSeen();
    Engine::SceneManager::LoadSceneImmediate("Starter");
    ASSERT_TRUE(FramesUntil([] { return Active() == "MainMenu"; }, 400.0));
    RunFor(1.0);
    Engine::Testing::InputDriver input;
    // A tap in the middle of the screen is what takes the session from the menu into "GamePlay".
    input.Tap({Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f});
    ASSERT_TRUE(FramesUntil([] { return Active() == "GamePlay"; }, 400.0));
    ASSERT_TRUE(GameUtils::FIREBASE_INITIALIZED);
    // Shows that the config file from SetUp was read; the wheel's timing below rests on this
    // period.
    ASSERT_EQ(Game::Ads::Q7AdManager::Instance()->RegularGamePlayAdTime, 21) << "the remote period";
    GameFlowManagerExp* flow = GameFlowManagerExp::instance();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return flow->GP_AD_CONT->activeSelf(); }, 60.0)) << "regular play";

    // The clock starts when the ad object turns active, and the wheel must then come between 24.4
    // s and 25.0 s later.
    const double regularPlay = Engine::Time::realtimeSinceStartupAsDouble();
    ASSERT_TRUE(FramesUntil(&WheelLoaded, 40.0));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartupAsDouble() - regularPlay, 24.7, 0.3);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Taken before the wheel closes, so interstitials logged earlier do not count towards the two
    // expected at the end.
    const int shownBefore = Lines("\"ad_Interstitial\"");

    auto* wheel = Engine::FindObjectOfType<Game::Shop::SpinWheel>();
    ASSERT_NE(wheel, nullptr);
    wheel->CloseButton();
    // The clock must run again as soon as the close returns, before the interstitial appears.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(FramesUntil(&FullScreen, 3.0)) << "the interstitial after the wheel";
    EXPECT_FALSE(WheelLoaded());
    // The test sends no input to the ad; it has to go away by itself.
    ASSERT_TRUE(FramesUntil([] { return !FullScreen(); }, 5.0));
    // One second leaves room for the 0.5 s load delay set in SetUp, so the exit below finds an ad
    // ready.
    RunFor(1.0);  // the holder reloads

    auto* ui = Game::UI::UIGameController::Instance();
    ASSERT_NE(ui, nullptr);
    ui->TogglePause();
    RunFor(0.5);
    ui->ExitInMenu();
    ASSERT_TRUE(FramesUntil(&FullScreen, 3.0)) << "the interstitial on the way out";
    ASSERT_TRUE(FramesUntil([] { return Active() == "MainMenu"; }, 60.0));
    // One interstitial after the wheel and one on the way out, measured against the earlier count.
    EXPECT_EQ(Lines("\"ad_Interstitial\"") - shownBefore, 2);

    // Quitting waits until the menu is active, because the report is expected to name "MainMenu"
    // as its scene. One step follows before the file is read, and a count of exactly one also
    // rules out an earlier report.
    Engine::Application::Quit();
    Step();
    EXPECT_EQ(Lines("\"event\":\"playerQuitInfo\""), 1);
    EXPECT_EQ(Lines("\"qSceneName\":\"MainMenu\""), 1);
}

}  // namespace
