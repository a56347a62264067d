// The start scenes: benchmark or loading screen, the banner and app-open timing, the display settings and the
// small start components.
#include "game/ads/advertising/AppOpenAdManager.h"
#include "game/ads/analytics/GA_Events.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/FileDataLoad.h"
#include "game/foundation/GameFlowSt.h"
#include "game/foundation/GameStart.h"
#include "game/foundation/MApplication.h"
#include "game/foundation/PerformanceSettings.h"
#include "game/foundation/SceneLoader.h"
#include "game/foundation/Starter.h"
#include "game/foundation/UIManager.h"
#include "game/foundation/UtilEnableLogs.h"
#include "game/foundation/Util_SkipFirstTime.h"
#include "tests/support/TestWorld.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

using Game::Ads::AppOpenAdManager;
using Game::Ads::GA_Events;
using Game::Ads::Q7AdManager;

using Engine::Prefs;
using Game::GlobalComponent::Constants;
using Game::GlobalComponent::FileDataLoad;
using Game::GlobalComponent::GameFlowSt;
using Game::GlobalComponent::GameStart;
using Game::GlobalComponent::MApplication;
using Game::GlobalComponent::PerformanceSettings;
using Game::GlobalComponent::SceneLoader;
using Game::GlobalComponent::Starter;
using Game::GlobalComponent::UIManager;
using Game::GlobalComponent::Util_SkipFirstTime;
using Game::GlobalComponent::UtilEnableLogs;

// Gives every test a registered "NextScene" and an ad manager that holds a small banner. The start
// component is left to the tests, because preferences, display size and ad settings have to be in
// place before it wakes.
class StartupTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::SceneManager::RegisterScene("NextScene", [] { Engine::GameObject::Create("NextRoot"); });
        ads = CreateWith<Q7AdManager>("Ads");
        ads->_smallBanner = CreateObject("SmallBanner")->AddComponent<Game::Ads::SmallBanner>();
    }
    // The first show of a small banner makes its view.
    bool BannerAsked() const { return ads->_smallBanner->bannerView() != nullptr; }
    // MakeStart leaves the log switched off for the whole engine, so it goes back on here;
    // otherwise tests that capture log lines later would depend on which test ran before them.
    void TearDown() override {
        Engine::Log::SetEnabled(true);
        TestWorld::TearDown();
    }
    // A start component as the start scene holds it: its benchmark child off.
    GameStart* MakeStart() {
        auto* root = CreateObject("GameStart");
        // The root stays inactive while it is put together. The component does its first work on
        // activation, so sceneName and performanceObject must be set before the root is switched
        // on.
        root->SetActive(false);
        benchmark = CreateObject("Benchmark", root);
        // With its own flag off, activeSelf() tells whether the start component switched the
        // benchmark on.
        benchmark->SetActive(false);
        auto* start = root->AddComponent<GameStart>();
        start->sceneName = "NextScene";
        start->performanceObject = benchmark;
        root->SetActive(true);
        return start;
    }

    // Set in SetUp. BannerAsked reads through it, so it must not be called once a test has
    // destroyed the manager.
    Q7AdManager* ads = nullptr;
    // Filled by MakeStart; null in tests that build their component by hand.
    Engine::GameObject* benchmark = nullptr;
};

// The first run is the one without "firstTimePerformance123" in the preferences, so nothing is
// stored here.
TEST_F(StartupTest, FirstRunShowsTheBenchmarkAndTheBannerAfterFourSeconds) {
    MakeStart();
    EXPECT_FALSE(Engine::Log::IsEnabled()) << "the start component switches the engine log off";
    Engine::Log::SetEnabled(true);
    Step();
    EXPECT_TRUE(benchmark->activeSelf());
    // A frame is 0.02 s and the component starts in the first one. After 0.02 + 3.98 s only 3.98 s
    // have passed since the start, one frame short of the banner.
    RunFor(3.98);
    EXPECT_FALSE(BannerAsked());
    Step();  // 4.0 s after the start
    EXPECT_TRUE(BannerAsked());
    // This reaches 6 s after the start, well past the 3 s at which a later run would have called
    // the loader.
    RunFor(2.0);
    EXPECT_EQ(SceneLoader::Current(), nullptr) << "no scene is loaded on a first run";
    EXPECT_NE(Engine::SceneManager::GetActiveScene().name(), "NextScene");
}

TEST_F(StartupTest, LaterRunsHandTheSceneToTheLoaderAfterThreeSeconds) {
    // Stored before MakeStart, since the choice between benchmark and loader is already made by
    // the end of the first frame.
    Prefs::SetInt("firstTimePerformance123", 10);
    MakeStart();
    Step();
    EXPECT_FALSE(benchmark->activeSelf());
    RunFor(2.98);
    EXPECT_EQ(SceneLoader::Current(), nullptr);
    Step();  // the start ran in the first frame (0.02): 3 s later
    // Fatal on null, because the next line reads through the pointer.
    ASSERT_NE(SceneLoader::Current(), nullptr);
    EXPECT_EQ(SceneLoader::Current()->sceneName, "NextScene");
    // Ten frames, enough for the asynchronous load to finish and for the loader to disappear.
    RunFor(0.2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "NextScene");
    EXPECT_EQ(SceneLoader::Current(), nullptr) << "the loading screen goes with the load";
}

TEST_F(StartupTest, DisplaySettings) {
    Engine::Screen::SetDisplaySize(1080, 2340);
    // A rate other than 30 goes in first, so the 30 checked below can only come from the
    // component.
    Engine::Application::SetTargetFrameRate(-1);
    MakeStart();
    Step();
    // Both sides are scaled by 0.8: 1080 gives 864 and 2340 gives 1872, which keeps the
    // proportions.
    EXPECT_EQ(Engine::Screen::width(), 864);
    EXPECT_EQ(Engine::Screen::height(), 1872);
    EXPECT_TRUE(Engine::Screen::fullScreen());
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(GA_Events::IsInitialized());

    // The second half tests PerformanceSettings on its own. Odd sizes show the rounding, and the
    // rate is moved to 60 so that the 30 left by the first half cannot pass for a result.
    Engine::Screen::SetDisplaySize(1001, 333);
    Engine::Application::SetTargetFrameRate(60);
    CreateWith<PerformanceSettings>("Settings");
    Step();
    EXPECT_EQ(Engine::Screen::width(), 800);  // 800.8 truncated
    // 333 * 0.8 is 266.4, cut to 266.
    EXPECT_EQ(Engine::Screen::height(), 266);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
}

TEST_F(StartupTest, TheAppOpenPollShowsTheAdOnceItIsReady) {
    // The stand-in network fills nothing at first: the poll goes on and nothing shows.
    Engine::ServiceSettings settings;
    settings.ads.unitIds = {{"appOpen", "unit-open"}};
    // A fill rate of 0 leaves every request without an ad, and each answer takes 0.5 s. The
    // settings must be in force before the start component begins to poll.
    settings.ads.fillRate = 0.0;
    settings.ads.loadDelay = 0.5;
    Engine::Services::SetSettings(settings);
    MakeStart();
    // The messages counted below go through the log that MakeStart has just switched off, so it is
    // on again before the capture begins.
    Engine::Log::SetEnabled(true);
    Engine::Testing::LogCapture log;
    Step();
    // Now 0.98 s after the start: the first request goes out at 1 s, in the next frame.
    RunFor(0.98);
    EXPECT_EQ(Engine::AdNetwork::loadRequestCount(), 0);
    Step();  // 1 s
    EXPECT_EQ(Engine::AdNetwork::loadRequestCount(), 1);
    RunFor(10.0);
    EXPECT_EQ(log.Count("Showing app open ad."), 0) << "never ready: the poll goes on, nothing is shown";
    settings.ads.fillRate = 1.0;
    Engine::Services::SetSettings(settings);
    // A new request under the raised fill rate. Its answer needs 0.5 s, so the 1 s that follows
    // leaves time for the poll to notice the ad.
    AppOpenAdManager::Instance().LoadAppOpenAd();
    RunFor(1.0);
    EXPECT_EQ(log.Count("Showing app open ad."), 1);
    EXPECT_TRUE(log.Contains("found", Engine::LogLevel::Error));
    // A second ad is loaded and left unused. If the poll were still running, it would show this
    // one too and the count would reach 2.
    AppOpenAdManager::Instance().LoadAppOpenAd();
    RunFor(2.0);
    EXPECT_TRUE(AppOpenAdManager::Instance().ready());
    EXPECT_EQ(log.Count("Showing app open ad."), 1) << "the routine ended with the ad";
    // The settings belong to the services as a whole, so the defaults go back for the tests that
    // follow.
    Engine::Services::SetSettings(Engine::ServiceSettings{});
}

TEST_F(StartupTest, WithoutTheAdManagerNoAppOpenAdComesFromTheStartScene) {
    // Destroyed at once and before MakeStart, so the start component never meets a manager.
    Engine::DestroyImmediate(ads->gameObject());
    MakeStart();
    Engine::Log::SetEnabled(true);
    Engine::Testing::LogCapture log;
    // Long enough to pass the 1 s at which the first ad request would otherwise go out.
    RunFor(5.0);
    EXPECT_EQ(log.Count("Showing app open ad."), 0);
    EXPECT_EQ(Engine::AdNetwork::loadRequestCount(), 0);
}

TEST_F(StartupTest, TheSimpleStarter) {
    auto* go = CreateObject("Starter");
    go->SetActive(false);
    auto* starter = go->AddComponent<Starter>();
    // The default is read before the next line replaces it.
    EXPECT_EQ(starter->sceneName, "SampleScene");
    starter->sceneName = "NextScene";
    // 1000 frames are 20 s, longer than the rest of the test. With a quick load the starter would
    // be gone with its scene before its banner is due at 5 s.
    Engine::SceneManager::SetAsyncLoadFrames(1000);  // a slow loading screen: the starter lives on meanwhile
    go->SetActive(true);
    Step();
    // 0.98 s after the start; the loader is due at 1 s, one frame later.
    RunFor(0.98);
    EXPECT_EQ(SceneLoader::Current(), nullptr);
    Step();
    ASSERT_NE(SceneLoader::Current(), nullptr);
    EXPECT_EQ(SceneLoader::Current()->sceneName, "NextScene");
    EXPECT_FALSE(BannerAsked());
    RunFor(4.0);
    EXPECT_TRUE(BannerAsked()) << "5 s after the start";
    // The frame count is shared by all loads, so it goes back to 2 for later tests.
    Engine::SceneManager::SetAsyncLoadFrames(2);
}

TEST_F(StartupTest, SmallStartComponents) {
    auto* go = CreateObject("UI");
    go->SetActive(false);
    auto* panel = CreateObject("Panel");
    auto* ui = go->AddComponent<UIManager>();
    // Assigned while the object is inactive, because the panel is hidden as soon as the component
    // wakes.
    ui->panelMenu = panel;
    go->SetActive(true);
    EXPECT_FALSE(panel->activeSelf()) << "hidden when created";
    ui->ShowMenu();
    EXPECT_TRUE(panel->activeSelf());
    ui->HideMenu();
    EXPECT_FALSE(panel->activeSelf());

    // Switched off first, so that finding it on proves the component did it. The captures below
    // need it on as well.
    Engine::Log::SetEnabled(false);
    CreateWith<UtilEnableLogs>("Logs");
    Step();
    EXPECT_TRUE(Engine::Log::IsEnabled());

    Engine::Testing::LogCapture log;
    Engine::Resources::RegisterText("binary.fun", "42");
    CreateWith<FileDataLoad>("File");
    Step();
    EXPECT_TRUE(log.Contains("file42"));
    Engine::Resources::UnregisterText("binary.fun");
    // Cleared so that the error looked for next can only come from the second component.
    log.Clear();
    CreateWith<FileDataLoad>("Missing");
    Step();
    EXPECT_TRUE(log.Contains("binary.fun", Engine::LogLevel::Error)) << "a missing resource raises at start";

    EXPECT_EQ(MApplication::CurrentLevel(), 1);
    EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::None);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Constants::SceneName(Constants::Scenes::PerformanceScene), "PerformanceScene");
}

TEST_F(StartupTest, FirstRunCountersOfTheGameplayScene) {
    EXPECT_EQ(GameFlowSt::getICutscene(), 0);
    GameFlowSt::incICutscene();
    GameFlowSt::incTutorial();
    GameFlowSt::incTutorial();
    EXPECT_EQ(Prefs::GetInt("KX_ICutscene"), 1);
    EXPECT_EQ(Prefs::GetInt("KX_TUTORIAL"), 2);
    // The increments change only the values in memory; writing them to storage is left to other
    // code.
    EXPECT_TRUE(Prefs::Current().hasUnsavedChanges()) << "the counters are not saved by their writer";

    auto* go = CreateObject("Hint");
    go->SetActive(false);
    go->AddComponent<Util_SkipFirstTime>();
    std::vector<bool> shown;
    // Each activation runs the component again. The first two raise the counter to 1 and 2 and
    // switch the object straight off; the third finds 2, leaves the object on and does not count
    // further.
    for (int i = 0; i < 3; ++i) {
        go->SetActive(true);
        shown.push_back(go->activeSelf());
        // Without this the third round's object would stay on, and a repeated SetActive(true) is
        // no new activation.
        go->SetActive(false);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Prefs::GetInt("Player_FirstTimeOpen"), 2);
}

TEST_F(StartupTest, TheLoadingBarFillsToFullDuringStartUp) {
    auto* bar = Engine::RectTransform::Create("Bar")->gameObject()->AddComponent<Engine::UI::Image>();
    // Starting at 0.2 shows that the fill moves on from the bar's present level.
    bar->SetFillAmount(0.2f);
    auto* root = CreateObject("GameStart");
    root->SetActive(false);
    // Built by hand instead of with MakeStart, because the bar and its time must be set before
    // activation.
    auto* start = root->AddComponent<GameStart>();
    start->loadingBar = bar;
    start->timeToFillBar = 2.0f;
    root->SetActive(true);
    Step();
    RunFor(1.0);
    EXPECT_GT(bar->fillAmount(), 0.2f);
    EXPECT_LT(bar->fillAmount(), 1.0f);
    // 2.12 s in all, just past the 2 s fill time: the bar ends at exactly 1 and does not
    // overshoot.
    RunFor(1.1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}
