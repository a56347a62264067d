// The full-screen formats of the stand-in ad network: loads that fill or fail, the shown ad's reports in
// order, the reward once, and where and when callbacks arrive.
#include "ServiceTestFixture.h"

#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/FullScreenAd.h"
#include "engine/services/ServicePanel.h"

#include <algorithm>
#include <optional>
#include <thread>

using namespace Engine;
using Engine::Testing::ServiceTest;

namespace {

// Records what an ad reports, and whether every report came on the main thread.
struct Recorder {
    // In order of arrival. The tests compare whole strings, so the wording used in Watch, the load
    // handler and the reward handlers has to match theirs.
    std::vector<std::string> events;
    bool allOnMainThread = true;
    // Watch does not fill this: a reward goes to the callback passed to Show, so that callback has
    // to count it.
    int rewards = 0;
    Reward lastReward;

    // Every report passes through here, which is how one flag can vouch for the thread of all of
    // them.
    void Note(std::string what) {
        allOnMainThread = allOnMainThread && MainThreadQueue::IsMainThread();
        events.push_back(std::move(what));
    }
    // Call it once per ad, as a second call would record each event twice. The handlers point at
    // this recorder, so it has to outlive the ad's reports.
    void Watch(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened += [this] { Note("opened"); };
        ad.OnAdImpressionRecorded += [this] { Note("impression"); };
        // Gives, for example, "paid 2500 USD" for a value of 2500 micros, which is 0.0025 dollars.
        ad.OnAdPaid += [this](AdValue v) { Note("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); };
        ad.OnAdClicked += [this] { Note("clicked"); };
        ad.OnAdFullScreenContentClosed += [this] { Note("closed"); };
        ad.OnAdFullScreenContentFailed += [this](const AdError& e) { Note("failed " + std::to_string(e.GetCode())); };
    }
    // Matches whole entries: "failed" alone finds nothing, as the entry also carries the error
    // code.
    int Count(const std::string& what) const { return static_cast<int>(std::count(events.begin(), events.end(), what)); }
};

// One format behind a common face, so each case runs for all three.
struct Format {
    const char* name;
    // The kind of panel expected on top while the ad shows.
    PanelKind panel;
    // Tells whether a "reward" entry is expected between the payment and the close.
    bool rewarded;
    // Answers later, through the recorder and the slot given by reference, so both must live until
    // the answer has come. On failure the slot stays null.
    std::function<void(const std::string&, Recorder&, std::shared_ptr<FullScreenAd>&)> load;
    // Casts the ad down to its own class without a check, so it may only be given an ad from the
    // load of the same entry.
    std::function<void(FullScreenAd&, Recorder&)> show;
};

std::vector<Format> Formats() {
    // The shared answer to a load: it notes the outcome, then stores the ad and subscribes to it
    // in the same callback, so the recorder is listening before a test can show the ad.
    auto keep = [](Recorder& r, std::shared_ptr<FullScreenAd>& slot, std::shared_ptr<FullScreenAd> ad,
                   const LoadAdError* e) {
        r.Note(e ? "load failed " + std::to_string(e->GetCode()) : std::string("loaded"));
        if (ad) {
            slot = ad;
            r.Watch(*ad);
        }
    };
    return {
        {"interstitial", PanelKind::Interstitial, false,
         [keep](const std::string& unit, Recorder& r, std::shared_ptr<FullScreenAd>& slot) {
             // The answer comes after this function has returned. The helper is therefore copied
             // in, while the recorder and the slot refer to the caller's own objects.
             InterstitialAd::Load(unit, {}, [&, keep](std::shared_ptr<InterstitialAd> ad, const LoadAdError* e) {
                 keep(r, slot, ad, e);
             });
         },
         [](FullScreenAd& ad, Recorder&) { static_cast<InterstitialAd&>(ad).Show(); }},
        {"rewarded", PanelKind::Rewarded, true,
         [keep](const std::string& unit, Recorder& r, std::shared_ptr<FullScreenAd>& slot) {
             RewardedAd::Load(unit, {}, [&, keep](std::shared_ptr<RewardedAd> ad, const LoadAdError* e) {
                 keep(r, slot, ad, e);
             });
         },
         [](FullScreenAd& ad, Recorder& r) {
             // The reward handler is the only place where the amount and type reach the recorder;
             // they are not part of the ad's events.
             static_cast<RewardedAd&>(ad).Show([&r](const Reward& reward) {
                 r.Note("reward");
                 ++r.rewards;
                 r.lastReward = reward;
             });
         }},
        {"app open", PanelKind::AppOpen, false,
         [keep](const std::string& unit, Recorder& r, std::shared_ptr<FullScreenAd>& slot) {
             AppOpenAd::Load(unit, {}, [&, keep](std::shared_ptr<AppOpenAd> ad, const LoadAdError* e) {
                 keep(r, slot, ad, e);
             });
         },
         [](FullScreenAd& ad, Recorder&) { static_cast<AppOpenAd&>(ad).Show(); }},
    };
}

// Keeps panels open until a test presses a button, as a person at a window would.
struct InteractivePresenter : PanelPresenter {
    // This is what makes a panel wait for a press instead of closing itself after a time.
    bool isInteractive() const override { return true; }
    void PanelOpened(ServicePanel& p) override { opened.push_back(p.kind()); }
    // Counted apart from the ad's own "closed" event, so a test can check that the panel went away
    // exactly once.
    void PanelClosed(ServicePanel&) override { ++closed; }
    std::vector<PanelKind> opened;
    int closed = 0;
};

class FullScreenAdTest : public ServiceTest {
protected:
    // Removes the presenter first, so the base class's teardown and later tests run without it.
    void TearDown() override {
        ServicePanels::SetPresenter(nullptr);
        ServiceTest::TearDown();
    }
};

TEST_F(FullScreenAdTest, WithFillALoadedAdShowsOpensAndClosesInOrder) {
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.name);
        // A fresh runtime for each format, so no panel, ad or pending answer of the previous one
        // can mix with this one's events.
        Runtime::Reset();
        Change([](ServiceSettings& s) {
            s.ads.fillRate = 1.0;
            s.ads.impressionValueMicros = 2500;
            s.ads.rewardAmount = 25;
            s.ads.rewardType = "coins";
        });
        Recorder r;
        std::shared_ptr<FullScreenAd> ad;
        f.load("unit-x", r, ad);
        EXPECT_TRUE(r.events.empty()) << "a load never answers inside the call";
        RunFor(0.4);
        EXPECT_TRUE(r.events.empty()) << "not before the load delay";
        // Together with the 0.4 already run this places the answer between 0.4 and 0.6 after the
        // request.
        ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }, 0.2));
        ASSERT_TRUE(ad->CanShowAd());
        EXPECT_EQ(ad->adUnitId(), "unit-x");
        EXPECT_TRUE(ad->GetResponseInfo().isTestAd());

        f.show(*ad, r);
        // The ad is used up as soon as Show is called, not when it closes, so a second tap on a
        // button cannot show it twice.
        EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
        ASSERT_NE(ServicePanels::Top(), nullptr);
        EXPECT_EQ(ServicePanels::Top()->kind(), f.panel);
        EXPECT_EQ(ServicePanels::Top()->title(), "Test Ad");
        EXPECT_TRUE(AdNetwork::isFullScreenAdShowing());

        ASSERT_TRUE(RunUntil([&] { return r.Count("closed") == 1; }, 5.0));
        // The whole sequence is compared, because the order is part of the contract: for instance,
        // the reward comes before the close, so a game that resumes on "closed" already has it.
        std::vector<std::string> expected = {"loaded", "opened", "impression", "paid 2500 USD"};
        if (f.rewarded) expected.push_back("reward");
        expected.push_back("closed");
        EXPECT_EQ(r.events, expected);
        EXPECT_TRUE(r.allOnMainThread);
        EXPECT_EQ(ServicePanels::Top(), nullptr);
        EXPECT_FALSE(AdNetwork::isFullScreenAdShowing());
        if (f.rewarded) {
            EXPECT_EQ(r.lastReward.amount, 25);
            EXPECT_EQ(r.lastReward.type, "coins");
        }
        // Nothing more comes later.
        RunFor(5.0);
        // Comparing sizes is enough: the list matched above and only grows, so a second reward or
        // close would make it longer.
        EXPECT_EQ(r.events.size(), expected.size());
    }
}

TEST_F(FullScreenAdTest, WithoutFillALoadFailsWithNoAd) {
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.name);
        Change([](ServiceSettings& s) { s.ads.fillRate = 0.0; });
        Recorder r;
        std::shared_ptr<FullScreenAd> ad;
        f.load("unit-x", r, ad);
        ASSERT_TRUE(RunUntil([&] { return !r.events.empty(); }));
        // A single entry: a load that fails answers once and brings no ad events with it.
        EXPECT_EQ(r.events, std::vector<std::string>{"load failed " + std::to_string(AdError::kNoFill)});
        EXPECT_EQ(ad, nullptr);
        EXPECT_TRUE(r.allOnMainThread);
    }
}

TEST_F(FullScreenAdTest, LoadErrorsSayWhatWentWrong) {
    struct Case {
        const char* what;
        std::string unit;
        bool reachable;
        int code;
        const char* message;
    };
    // Each row breaks one thing only: the first has a valid unit id but no connection, the second
    // a connection but an empty id. The code therefore points to one cause.
    for (const Case& c : {Case{"offline", "unit-x", false, AdError::kNetworkError, "Network error"},
                          Case{"no unit id", "", true, AdError::kInvalidRequest, "ad unit id is empty"}}) {
        SCOPED_TRACE(c.what);
        Application::SetInternetReachability(c.reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : NetworkReachability::NotReachable);
        std::optional<LoadAdError> error;
        bool gotAd = false;
        // Notes an ad and an error separately, so the wait below ends on either and an unexpected
        // ad fails the test at once rather than by timeout.
        InterstitialAd::Load(c.unit, {}, [&](std::shared_ptr<InterstitialAd> ad, const LoadAdError* e) {
            gotAd = ad != nullptr;
            if (e) error = *e;
        });
        ASSERT_TRUE(RunUntil([&] { return error.has_value() || gotAd; }));
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(gotAd);
        EXPECT_EQ(error->GetCode(), c.code);
        // Looks for a part of the message, so the text around it may change freely.
        EXPECT_NE(error->GetMessage().find(c.message), std::string::npos) << error->GetMessage();
    }
}

TEST_F(FullScreenAdTest, FillDrawsFollowTheRateAndRepeatWithTheSeed) {
    Change([](ServiceSettings& s) {
        s.ads.fillRate = 0.3;
        // No delay, so all 200 answers fit into the short wait of the run.
        s.ads.loadDelay = 0.0;
        s.ads.seed = 77;
    });
    // One run of 200 requests, returning which of them were filled. It is called again after a
    // reset to compare the two patterns.
    auto run = [&] {
        std::vector<bool> filled(200, false);
        int answered = 0;
        for (int i = 0; i < 200; ++i) {
            // The index is captured by value, so each answer is stored under its own request
            // whatever order the answers arrive in. By reference, all of them would refer to a
            // loop variable that no longer exists.
            InterstitialAd::Load("unit-x", {}, [&, i](std::shared_ptr<InterstitialAd> ad, const LoadAdError*) {
                filled[static_cast<std::size_t>(i)] = ad != nullptr;
                ++answered;
            });
        }
        RunUntil([&] { return answered == 200; }, 1.0);
        EXPECT_EQ(answered, 200);
        return filled;
    };
    const auto first = run();
    const int count = static_cast<int>(std::count(first.begin(), first.end(), true));
    // 200 draws at 0.3 give 60 fills on average, with a spread of about 6.5. The limits of 30 and
    // 90 lie more than four spreads away, so they catch a wrong rate without being tied to one
    // seed's exact count.
    EXPECT_GT(count, 30);
    EXPECT_LT(count, 90);
    // Starts the draws from the beginning again. The settings are not given a second time, so the
    // comparison relies on rate, delay and seed outliving the reset.
    Runtime::Reset();
    EXPECT_EQ(run(), first) << "the same seed gives the same fills in a new run";
}

TEST_F(FullScreenAdTest, AShownAdCannotShowAgainAndOnlyOneFullScreenAdShowsAtATime) {
    std::shared_ptr<InterstitialAd> a, b;
    InterstitialAd::Load("unit-a", {}, [&](std::shared_ptr<InterstitialAd> ad, const LoadAdError*) { a = ad; });
    InterstitialAd::Load("unit-b", {}, [&](std::shared_ptr<InterstitialAd> ad, const LoadAdError*) { b = ad; });
    ASSERT_TRUE(RunUntil([&] { return a && b; }));
    Recorder ra, rb;
    ra.Watch(*a);
    rb.Watch(*b);
    a->Show();
    // Asked for while the first ad is still up. It is refused with a failure report and keeps its
    // one showing.
    b->Show();
    Step();
    EXPECT_EQ(rb.events, std::vector<std::string>{"failed " + std::to_string(AdError::kAnotherAdShowing)});
    EXPECT_TRUE(b->CanShowAd()) << "the refused ad may still show later";
    ASSERT_TRUE(RunUntil([&] { return ra.Count("closed") == 1; }));
    // The first ad has closed, so nothing else is in the way: the error must be that it was
    // already shown, and "opened" must stay at 1.
    a->Show();
    Step();
    EXPECT_EQ(ra.Count("failed " + std::to_string(AdError::kAlreadyShown)), 1);
    EXPECT_EQ(ra.Count("opened"), 1);
    // Proves that the refusal did not use the ad up: it now runs through to its close.
    b->Show();
    ASSERT_TRUE(RunUntil([&] { return rb.Count("closed") == 1; }));
}

TEST_F(FullScreenAdTest, ARewardedVideoClosedBeforeItsEndPaysNothing) {
    auto presenter = std::make_shared<InteractivePresenter>();
    ServicePanels::SetPresenter(presenter);
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, const LoadAdError*) { ad = a; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    Recorder r;
    r.Watch(*ad);
    ad->Show([&](const Reward&) { ++r.rewards; });
    // Halfway: the video ends about 2.0 after it opens, as the next test shows, so this press
    // comes before the reward is due.
    RunFor(1.0);
    ASSERT_TRUE(ServicePanels::PressOnTop("close"));
    // Runs well past the point where the video would have ended, so a reward paid by a timer left
    // running would be caught.
    RunFor(5.0);
    EXPECT_EQ(r.rewards, 0);
    EXPECT_EQ(r.Count("closed"), 1);
}

TEST_F(FullScreenAdTest, AtAWindowTheVideoPaysOnceAtItsEndAndWaitsForTheCloseButton) {
    auto presenter = std::make_shared<InteractivePresenter>();
    ServicePanels::SetPresenter(presenter);
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, const LoadAdError*) { ad = a; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    Recorder r;
    r.Watch(*ad);
    ad->Show([&](const Reward&) { ++r.rewards; });
    // Checked right after Show: the panel opens inside the call, and only one does.
    EXPECT_EQ(presenter->opened, std::vector<PanelKind>{PanelKind::Rewarded});
    // Not yet at 1.9, but paid by 2.1, so the reward falls at about 2.0, the end of the video. It
    // does not wait for the close.
    RunFor(1.9);
    EXPECT_EQ(r.rewards, 0);
    RunFor(0.2);
    EXPECT_EQ(r.rewards, 1);
    // The panel stays open long after the end, and the reward must not be paid again while it
    // does.
    RunFor(10.0);
    EXPECT_EQ(r.rewards, 1);
    EXPECT_EQ(r.Count("closed"), 0) << "a person closes it";
    // Pressing the ad itself is a click. It is reported a step later and, unlike the close button,
    // does not end the showing.
    ASSERT_TRUE(ServicePanels::PressOnTop("ad"));
    Step();
    EXPECT_EQ(r.Count("clicked"), 1);
    EXPECT_NE(ServicePanels::Top(), nullptr) << "a tap on the ad leaves it open";
    ASSERT_TRUE(ServicePanels::PressOnTop("close"));
    Step();
    EXPECT_EQ(r.Count("closed"), 1);
    EXPECT_EQ(presenter->closed, 1);
}

TEST_F(FullScreenAdTest, DestroyingAShownAdTakesItsPanelDownWithoutAClosedReport) {
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("unit-a", {}, [&](std::shared_ptr<InterstitialAd> a, const LoadAdError*) { ad = a; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    Recorder r;
    r.Watch(*ad);
    ad->Show();
    // Lets the opening reports out first, so the ad is destroyed in the middle of a normal
    // showing.
    Step();
    ad->Destroy();
    // No step since Destroy: the panel and the showing flag are cleared inside the call, so
    // another ad could be shown at once.
    EXPECT_EQ(ServicePanels::Top(), nullptr);
    EXPECT_FALSE(AdNetwork::isFullScreenAdShowing());
    EXPECT_FALSE(ad->CanShowAd());
    // Longer than an interstitial would stay up by itself, so a close still scheduled for it would
    // show in the count.
    RunFor(3.0);
    EXPECT_EQ(r.Count("closed"), 0);
}

TEST_F(FullScreenAdTest, AnAdReleasedWhileShownStillClosesItsPanel) {
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("unit-a", {}, [&](std::shared_ptr<InterstitialAd> a, const LoadAdError*) { ad = a; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    // Watches the ad without keeping it alive, to see when the last owner lets go.
    std::weak_ptr<InterstitialAd> weak = ad;
    ad->Show();
    // The test gives up its reference while the ad is up. From here the showing itself must keep
    // the ad alive, or nothing would be left to close the panel.
    ad.reset();
    ASSERT_TRUE(RunUntil([&] { return ServicePanels::Top() == nullptr; }));
    // A little more time after the panel has gone, so that the rest of the closing can run and
    // release the ad.
    RunFor(0.1);
    EXPECT_TRUE(weak.expired()) << "the shown ad is let go once it closed";
    EXPECT_FALSE(AdNetwork::isFullScreenAdShowing());
}

TEST_F(FullScreenAdTest, AResetTakesAShownAdDownAndLetsItGo) {
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, const LoadAdError*) { ad = a; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    std::weak_ptr<RewardedAd> weak = ad;
    ad->Show([](const Reward&) {});
    ASSERT_NE(ServicePanels::Top(), nullptr);
    // Dropped before the reset, so whether the ad expires depends only on references held by the
    // engine.
    ad.reset();
    Runtime::Reset();
    // Checked without a step: the reset takes the panel down and releases the ad before it
    // returns, not in some later frame.
    EXPECT_EQ(ServicePanels::Top(), nullptr);
    EXPECT_FALSE(AdNetwork::isFullScreenAdShowing());
    EXPECT_TRUE(weak.expired());
}

TEST_F(FullScreenAdTest, CallsFromAnotherThreadAnswerOnTheMainThread) {
    // Atomic because the worker sets it. The ad and the main-thread flag are plain, as they are
    // written by the callback, which is expected on the main thread.
    std::atomic<bool> asked{false};
    std::shared_ptr<RewardedAd> ad;
    bool onMain = false;
    std::thread worker([&] {
        RewardedAd::Load("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, const LoadAdError*) {
            onMain = MainThreadQueue::IsMainThread();
            ad = a;
        });
        asked = true;
    });
    // Joined before any step runs, so the request was made wholly on the other thread and its
    // answer is delivered while the main thread runs.
    worker.join();
    ASSERT_TRUE(asked);
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    EXPECT_TRUE(onMain);

    Recorder r;
    r.Watch(*ad);
    // Show is called off the main thread too. The reward goes through Note, so its thread is
    // checked along with the ad's own events.
    std::thread shower([&] { ad->Show([&](const Reward&) { r.Note("reward"); }); });
    shower.join();
    ASSERT_TRUE(RunUntil([&] { return r.Count("closed") == 1; }));
    EXPECT_EQ(r.Count("reward"), 1);
    EXPECT_TRUE(r.allOnMainThread);
}

TEST_F(FullScreenAdTest, LoadsAndVideosRunOnRealTimeWhileTheGameIsPaused) {
    // Stops the game's clock, as a pause menu would. Anything timed by scaled time would never get
    // there, and the waits below would run out.
    Time::SetTimeScale(0.0f);
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, const LoadAdError*) { ad = a; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }, 1.0));
    int rewards = 0;
    bool closed = false;
    ad->OnAdFullScreenContentClosed += [&] { closed = true; };
    ad->Show([&](const Reward&) { ++rewards; });
    // 3.0 is room enough for a video of about 2.0 and its close, so slow progress would fail as
    // surely as none.
    ASSERT_TRUE(RunUntil([&] { return closed; }, 3.0));
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAdTest, AResetDropsAnswersForTheOldRun) {
    bool answered = false;
    InterstitialAd::Load("unit-a", {}, [&](std::shared_ptr<InterstitialAd>, const LoadAdError*) { answered = true; });
    // Resets with the load still pending. The answer belongs to the old run, and its callback may
    // refer to things that no longer exist, so it must not be called at all.
    Runtime::Reset();
    RunFor(2.0);
    EXPECT_FALSE(answered);
    // The request counter starts again as well, so the dropped load does not show up in the new
    // run's figures.
    EXPECT_EQ(AdNetwork::loadRequestCount(), 0);
}

// Test mode alone is enough. Without it, the device's own id has to be in either list; ids of
// other devices in both lists still give live ads.
TEST_F(FullScreenAdTest, TestAdsFollowTheTestModeAndTheTestDevices) {
    struct Case {
        const char* what;
        bool testMode;
        std::vector<std::string> settingsDevices;
        std::vector<std::string> configDevices;
        bool expectTest;
    };
    const std::vector<Case> cases = {
        {"test mode", true, {}, {}, true},
        {"live, other devices", false, {"someone-else"}, {"another"}, false},
        {"live, listed in the settings", false, {"this-device"}, {}, true},
        {"live, listed by the game", false, {}, {"this-device"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also takes down the panel that the previous row left open, since no row waits for its ad
        // to close.
        Runtime::Reset();
        Change([&](ServiceSettings& s) {
            s.ads.testMode = c.testMode;
            s.ads.testDeviceIds = c.settingsDevices;
            s.device.deviceId = "this-device";
        });
        // Set in every row, with an empty list too, so the game's list from one row cannot decide
        // the next.
        AdNetwork::SetRequestConfiguration(RequestConfiguration{c.configDevices});
        EXPECT_EQ(AdNetwork::isTestMode(), c.expectTest);
        std::shared_ptr<InterstitialAd> ad;
        InterstitialAd::Load("unit-a", {}, [&](std::shared_ptr<InterstitialAd> a, const LoadAdError*) { ad = a; });
        ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
        EXPECT_EQ(ad->GetResponseInfo().isTestAd(), c.expectTest);
        ad->Show();
        ASSERT_NE(ServicePanels::Top(), nullptr);
        // The title is how a person can tell a test ad from a live one, so it has to agree with
        // the response info checked above.
        EXPECT_EQ(ServicePanels::Top()->title(), c.expectTest ? "Test Ad" : "Ad");
    }
}

TEST_F(FullScreenAdTest, InitializationReportsEveryAdapterOnTheMainThread) {
    // The flag decides the reported state: First becomes Ready and Second NotReady.
    Change([](ServiceSettings& s) { s.ads.adapters = {{"First", true}, {"Second", false}}; });
    std::optional<InitializationStatus> status;
    bool onMain = false;
    AdNetwork::Initialize([&](const InitializationStatus& st) {
        onMain = MainThreadQueue::IsMainThread();
        // Copied out, so the map can be examined after the callback has returned.
        status = st;
    });
    EXPECT_FALSE(AdNetwork::isInitialized());
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    EXPECT_TRUE(onMain);
    // Initialization counts as complete even though one adapter is not ready; a game has to look
    // at the map to find out which.
    EXPECT_TRUE(AdNetwork::isInitialized());
    const auto& map = status->getAdapterStatusMap();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("First").initializationState, AdapterState::Ready);
    EXPECT_EQ(map.at("Second").initializationState, AdapterState::NotReady);
}

TEST_F(FullScreenAdTest, UnitIdsComeFromTheSettingsOnly) {
    EXPECT_EQ(AdNetwork::UnitId("interstitial"), "unit-inter");
    // An unknown name gives an empty id and no error here. The mistake surfaces at the load, which
    // refuses an empty id with kInvalidRequest.
    EXPECT_EQ(AdNetwork::UnitId("nonesuch"), "");
    // The new id is returned by the very next call, so ids are looked up in the current settings
    // each time and not fixed at the first use.
    Change([](ServiceSettings& s) { s.ads.unitIds["interstitial"] = "changed"; });
    EXPECT_EQ(AdNetwork::UnitId("interstitial"), "changed");
}

TEST_F(FullScreenAdTest, TheAdInspectorListsTheUnitsAndReportsItsClose) {
    bool closed = false;
    // Null means the inspector closed without an error; with an error the flag stays false and the
    // wait below fails.
    AdNetwork::OpenAdInspector([&](const AdInspectorError* e) { closed = e == nullptr; });
    ASSERT_NE(ServicePanels::Top(), nullptr);
    EXPECT_EQ(ServicePanels::Top()->kind(), PanelKind::AdInspector);
    // Each unit appears as its name, a colon and its id, so the text shows which ids the settings
    // in force supply.
    EXPECT_NE(ServicePanels::Top()->text().find("interstitial: unit-inter"), std::string::npos);
    // No presenter is set, so the inspector closes itself, as the other panels do in a run without
    // a window.
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    EXPECT_EQ(ServicePanels::Top(), nullptr);
}

}  // namespace
