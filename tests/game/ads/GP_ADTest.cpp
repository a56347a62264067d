// The in-play ad timer over the ad object: the real-time countdown, the game-time break and its skips, the wheel
// scene at time scale 0, and the restart from the wheel's close.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/InterstialAdZ.h"
#include "game/ads/advertising/mInterAfterMinutes.h"
#include "game/foundation/GameplayUtils.h"
#include "game/missions/MissionDependencyManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using namespace AdsTest;
using Game::GlobalComponent::GameplayUtils;
using Game::Missions::MissionDependencyManager;

// Follows the timer from outside: the end of a countdown is read from the log, and the opening of
// the wheel from a registered scene whose builder just raises a counter.
class GP_ADTest : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        wheelLoads = 0;
        Engine::SceneManager::RegisterScene(GP_AD::SpinSceneName, [] { ++wheelLoads; });
    }
    void TearDown() override {
        // The mission flag, the resume state and the time scale are global. A test that ends with
        // the wheel open leaves time scale 0, which would stop game time for the next one.
        MissionDependencyManager::ruvoMissionFlag = false;
        GameplayUtils::SetResume_STATE(true);
        Engine::Time::SetTimeScale(1.0f);
        AdsWorld::TearDown();
    }
    GP_AD* MakeTimer(int remotePeriod) {
        // The period is put on the ad object before the timer exists, so the timer finds it from
        // its first frame. With no ad object the argument is unused, which is why the test without
        // a manager can pass 0.
        if (ads) ads->RegularGamePlayAdTime = remotePeriod;
        timer = CreateWith<GP_AD>("GP_AD");
        notice = CreateObject("AdNotice");
        notice->SetActive(false);
        timer->adLoadingNotifier = notice;
        return timer;
    }
    // Seconds until the next countdown ends, or -1.
    double UntilBreak(double limit) {
        // The log keeps the lines of earlier breaks, so the wait is for one line more than there
        // were at the call; looking for the text alone would end at once from the second break on.
        const int before = log.Count("Gameplay Ad is Running.....");
        return SecondsUntil([&] { return log.Count("Gameplay Ad is Running.....") > before; }, limit);
    }
    // What the wheel's close does (the spin wheel's own close button).
    void CloseWheel() {
        // With the timer gone the interstitial is requested through the static call instead. The
        // countdown restart comes last and goes through the static adRoutine event, so it reaches
        // a timer only while one is registered there.
        if (GP_AD* live = GP_AD::Instance()) live->adCall();
        else InterstialAdZ::ShowInterstitial();
        Engine::SceneManager::UnloadSceneAsync(GP_AD::SpinSceneName);
        GP_AD::adRoutine.Invoke();
    }

    // Static because the scene builder captures nothing; its value carries over between tests, so
    // SetUp sets it back to 0.
    static inline int wheelLoads = 0;
    // Captures from the fixture's construction on, so lines written while the timer wakes are
    // counted too.
    Engine::Testing::LogCapture log;
    GP_AD* timer = nullptr;
    Engine::GameObject* notice = nullptr;
};

TEST_F(GP_ADTest, ARemotePeriodOf15StartsWith105SecondsThenBreaksEvery15) {
    MakeAdObject();
    Step();
    MakeTimer(15);
    const double first = UntilBreak(120.0);
    EXPECT_NEAR(first, 105.0, 0.1) << "15 is no start period: 105 s first";
    // The 105 s belong to the first countdown alone: by its end the timer already holds 15, which
    // the second countdown is measured against at the end of this test.
    EXPECT_EQ(timer->adTime, 15);

    // The break: the notice at t + 0.7 s, the wheel and time scale 0 at t + 3.7 s (game time).
    RunFor(0.6);
    EXPECT_FALSE(notice->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(notice->activeSelf());
    // The waits add up to 0.6, 0.8, 3.6 and 3.8 s after the countdown's end, so each check sits
    // 0.1 s before or after the moments 0.7 and 3.7.
    RunFor(2.8);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(wheelLoads, 0);
    RunFor(0.2);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(notice->activeSelf());
    RunFor(0.5);
    EXPECT_EQ(wheelLoads, 1) << "the wheel scene, additively";
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName(GP_AD::SpinSceneName).isLoaded());

    // No countdown while the wheel is open.
    RunFor(30.0);
    // Thirty seconds are two full periods of 15, so a countdown still running under the wheel
    // would have logged a second line by now.
    EXPECT_EQ(log.Count("Gameplay Ad is Running....."), 1);

    CloseWheel();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(UntilBreak(30.0), 15.0, 0.1);
}

TEST_F(GP_ADTest, ASideMissionOrAPauseSkipsTheBreakAndTheNextCountdownStarts2Point2SecondsLater) {
    struct Case {
        const char* name;
        bool mission;
        bool paused;
    };
    for (const Case c : {Case{"side mission", true, false}, Case{"paused", false, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases run inside one test, with no SetUp between them, so the second needs its
        // statics reset and its objects made anew here.
        ResetStatics();
        MakeAdObject();
        Step();
        MakeTimer(25);
        MissionDependencyManager::ruvoMissionFlag = c.mission;
        GameplayUtils::SetResume_STATE(!c.paused);  // the countdown runs down while paused
        ASSERT_NEAR(UntilBreak(30.0), 25.0, 0.1) << "25 is above 20: the first period";
        RunFor(0.1);
        GameplayUtils::SetResume_STATE(true);  // resumed at once: the break stays skipped
        // An unskipped break would have stopped time at 3.7 s, so 4 s are enough to see that it
        // did not. Together with the 0.1 s above they are the 4.1 subtracted below: 2.2 + 25 - 4.1
        // = 23.1 s remain.
        RunFor(4.0);
        EXPECT_FALSE(notice->activeSelf());
        EXPECT_EQ(wheelLoads, 0);
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        // 2.2 s of skipped break, then a full period.
        EXPECT_NEAR(UntilBreak(40.0), 2.2 + 25.0 - 4.1, 0.1);
        MissionDependencyManager::ruvoMissionFlag = false;
        Engine::Destroy(timer->gameObject());
        Engine::Destroy(ads->gameObject());
        // Lets the destroyed timer and ad object go before the next case makes its own; a timer
        // left running would write to the same log and falsify the wait.
        Step();
    }
}

TEST_F(GP_ADTest, AnInterstitialRequestTenSecondsBeforeTheEndRestartsTheCountdown) {
    Change([](Engine::ServiceSettings& s) { s.ads.fillRate = 0.0; });  // no interstitial ever loads
    MakeAdObject();
    Step();
    MakeTimer(30);
    RunFor(20.0);
    // The request alone has to restart the countdown, although no ad appears. At this point 20 of
    // the 30 s have passed, so an untouched countdown would end in 10 s.
    InterstialAdZ::ShowInterstitial();
    EXPECT_FALSE(FullScreen()) << "no interstitial was ready";
    // A full period from the request, to within the countdown's one-second tick (10 s without the restart).
    EXPECT_NEAR(UntilBreak(40.0), 30.0, 1.05) << "a full period from the request";
}

TEST_F(GP_ADTest, WithAllAdsOffTheWheelStillOpensAndItsCloseShowsNoInterstitial) {
    MakeAdObject();
    Step();
    GameUtils::DisableAllADS = true;
    MakeTimer(25);
    ASSERT_GE(UntilBreak(30.0), 0);
    RunFor(4.0);
    EXPECT_EQ(wheelLoads, 1);
    // Taken after the wheel has opened, so the comparison covers just what closing it does.
    const int loads = Loads();
    CloseWheel();
    RunFor(3.0);
    EXPECT_EQ(Loads(), loads);
    EXPECT_FALSE(FullScreen());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(GP_ADTest, WithoutAnAdManagerTheCountdownKeeps105AndAResetUses150) {
    MakeTimer(0);
    EXPECT_NEAR(UntilBreak(120.0), 105.0, 0.1);
    // adTime does not describe the first countdown here: 105 s have run and it still reads 1. The
    // reset is what replaces it with 150.
    EXPECT_EQ(timer->adTime, 1) << "no manager: the old count stays";
    timer->ResetAdsTime();
    EXPECT_EQ(timer->adTime, 150);
    EXPECT_TRUE(log.Contains("Ads Time has been Reset", Engine::LogLevel::Error));
}

TEST_F(GP_ADTest, AWheelClosedAfterThePlaySceneEndedRestartsNothing) {
    MakeAdObject();
    Step();
    MakeTimer(25);
    ASSERT_GE(UntilBreak(30.0), 0);
    RunFor(4.0);
    ASSERT_EQ(Engine::Time::timeScale(), 0.0f);
    // The timer goes while the wheel is open and time stands still, so CloseWheel takes its branch
    // without an instance. The time scale then stays 0, because setting it back belongs to the
    // timer's restart.
    Engine::Destroy(timer->gameObject());
    Step();
    ASSERT_EQ(GP_AD::Instance(), nullptr);
    CloseWheel();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the gone timer's restart does not run";
    RunFor(60.0);
    // The one line is from the countdown before the wheel; a restart with a period of 25 s would
    // have added more within the 60 s.
    EXPECT_EQ(log.Count("Gameplay Ad is Running....."), 1);
}

using mInterAfterMinutesTest = GP_ADTest;

TEST_F(mInterAfterMinutesTest, ItsRoutineCoversTheGameAfterAMinuteAndLeavesTimeSlowUntilContinue) {
    Engine::GameObject* object = CreateObject("InterAfterMinutes");
    object->SetActive(false);
    auto* timer = object->AddComponent<mInterAfterMinutes>();
    Engine::GameObject* dialog = CreateObject("Dialog");
    Engine::GameObject* panel = CreateObject("Panel");
    dialog->SetActive(false);
    panel->SetActive(false);
    timer->adsLoadingDialog = dialog;
    timer->adsLoadingPanel = panel;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("InterstitialAfterMinutes60"));
    // The test starts the routine itself, so the minute is counted from here: the waits reach 59.9
    // s and then 60.1 s, either side of the 60.
    timer->StartRoutine(timer->InterstitialCall());
    RunFor(59.9);
    EXPECT_FALSE(dialog->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), mInterAfterMinutes::SlowTimeScale);
    RunFor(2.0);
    EXPECT_TRUE(panel->activeSelf()) << "2 s of real time later";
    // This reaches 64.0 s after the start. The panel seen at 62.1 s has to be gone by then, while
    // the time scale is still the slow one.
    RunFor(1.9);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), mInterAfterMinutes::SlowTimeScale) << "no ad and no way back by itself";
    timer->continue_button();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // Switching the object off has to clear PlayFlag as well, so that the flag does not outlast a
    // disabled timer.
    object->SetActive(false);
    EXPECT_FALSE(timer->PlayFlag);
}

}  // namespace
