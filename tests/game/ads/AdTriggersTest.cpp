// The trigger components over the ad object: the interstitial trigger and its switches, the countdown restart,
// the banner triggers and their return flags, the rewarded trigger's subscription, and the static facade.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/ads/advertising/DerbyBigBanner.h"
#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/InterstialAdZ.h"
#include "game/ads/advertising/RewardedAdZ.h"
#include "game/ads/advertising/ShowAdOnEnable.h"
#include "game/ads/advertising/ShowBigBanner.h"
#include "game/ads/advertising/ShowCenterTopBanner.h"
#include "game/ads/advertising/ShowInterOnEnable.h"
#include "game/ads/advertising/StartupBB.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace AdsTest;

// Common ground of the trigger tests: the ad object is up and one step has run before each test
// body. The aliases further down reuse this class under the name of each component, so every suite
// gets the same start.
class AdTriggerWorld : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        MakeAdObject();
        Step();
    }
    // A component on an inactive object, so its fields are set before it is enabled.
    template <typename T>
    T* MakeOff(const std::string& name) {
        Engine::GameObject* object = CreateObject(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Must be called before MarkCountdown or Restarted, which both go through the timer pointer.
    // Tests that don't look at the countdown leave it out.
    GP_AD* MakeTimer() {
        timer = CreateWith<GP_AD>("AdTimer");
        Step();
        return timer;
    }
    // Marks the countdown, so a restart shows as the full period again.
    void MarkCountdown() { timer->adTime = 7; }
    // Works only while the full period differs from the mark of 7; with equal values an untouched
    // countdown would look restarted.
    bool Restarted() const { return timer->adTime == ads->RegularGamePlayAdTime; }
    // Loads by asking for a show while nothing is ready, so it adds to Loads(). A failed ASSERT
    // leaves only this helper, not the test that called it.
    void LoadInterstitial() {
        ads->ShowAdmobInterstitial();
        ASSERT_GE(SecondsUntil([&] { return inter->isReady(); }, 2.0), 0);
    }
    // Goes straight to the holder, so the manager is not asked to show anything and no completion
    // listener is touched.
    void LoadRewarded() {
        rewarded->LoadAd();
        ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 2.0), 0);
    }

    GP_AD* timer = nullptr;
};

// One row of a switch table. The flag points at the static itself, so a test can set it and also
// tell the cases apart by address.
struct SwitchCase {
    const char* name;
    bool* flag;  // the remote switch set for the case; null for none
};

using InterstialAdZTest = AdTriggerWorld;

// Counts are taken relative to the start of each pass. Automatic: enabling asks once and playAd
// again, giving 1 then 2; manual: 0 then 1. No time runs in between, so no ad gets ready and each
// ask shows up as a load.
TEST_F(InterstialAdZTest, EnablingAsksUnlessManualAndPlayAdAlwaysAsks) {
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        const int before = Loads();
        auto* trigger = MakeOff<InterstialAdZ>("Trigger");
        trigger->manual = manual;
        trigger->gameObject()->SetActive(true);
        EXPECT_EQ(Loads() - before, manual ? 0 : 1) << "no ad ready: the request loads one";
        trigger->playAd();
        EXPECT_EQ(Loads() - before, manual ? 1 : 2);
    }
}

// The row without a switch proves that the ask does load and restart, so the unchanged values in
// the other two rows come from the switch.
TEST_F(InterstialAdZTest, ASwitchedOffInterstitialNeitherAsksNorRestartsTheCountdown) {
    MakeTimer();
    const SwitchCase cases[] = {{"none", nullptr},
                                {"DisableInterstitial", &GameUtils::DisableInterstitial},
                                {"DisableAllADS", &GameUtils::DisableAllADS}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the switch of the previous row; it has to come before this row's switch is set.
        ResetStatics();
        if (c.flag) *c.flag = true;
        MarkCountdown();
        const int before = Loads();
        InterstialAdZ::ShowInterstitial();
        EXPECT_EQ(Restarted(), c.flag == nullptr);
        EXPECT_EQ(Loads() - before, c.flag ? 0 : 1);
    }
}

// The first ask finds nothing, starts a load and still restarts the countdown; the second, made
// once the ad is ready, opens it.
TEST_F(InterstialAdZTest, AnAskWithNoAdReadyRestartsTheCountdownAndTheNextAskShows) {
    MakeTimer();
    MarkCountdown();
    InterstialAdZ::ShowInterstitial();
    EXPECT_TRUE(Restarted()) << "the countdown restarts though nothing showed";
    EXPECT_FALSE(FullScreen());
    ASSERT_GE(SecondsUntil([&] { return inter->isReady(); }, 2.0), 0);
    InterstialAdZ::ShowInterstitial();
    RunFor(0.1);
    EXPECT_TRUE(FullScreen());
}

// With a panel set, playAd delays the ask instead of making it at once. Measured from the call: no
// load at 0.9 s, one at 1.1 s with the panel still up, and the panel gone at 2.1 s.
TEST_F(InterstialAdZTest, PlayAdShowsItsLoadingPanelAroundTheAdInRealTime) {
    auto* trigger = MakeOff<InterstialAdZ>("Trigger");
    trigger->manual = true;
    Engine::GameObject* panel = CreateObject("Loading");
    panel->SetActive(false);
    trigger->panelLoading = panel;
    trigger->gameObject()->SetActive(true);
    Engine::Time::SetTimeScale(0.0f);  // a paused game: the panel still runs
    trigger->playAd();
    EXPECT_TRUE(panel->activeSelf());
    RunFor(0.9);
    EXPECT_EQ(Loads(), 0) << "not before 1 s";
    RunFor(0.2);
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(panel->activeSelf());
    RunFor(1.0);
    EXPECT_FALSE(panel->activeSelf());
    // The time scale is global to the engine, so it is put back to normal speed before the test
    // ends.
    Engine::Time::SetTimeScale(1.0f);
}

using ShowInterOnEnableTest = AdTriggerWorld;

// Unlike InterstialAdZ, this trigger still asks under DisableInterstitial, and the countdown
// restarts with it.
TEST_F(ShowInterOnEnableTest, OnlyDisableAllADSStopsIt) {
    MakeTimer();
    const SwitchCase cases[] = {{"DisableInterstitial", &GameUtils::DisableInterstitial},
                                {"DisableAllADS", &GameUtils::DisableAllADS}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStatics();
        *c.flag = true;
        MarkCountdown();
        const int before = Loads();
        CreateWith<ShowInterOnEnable>("OnEnable");
        // The address of the flag tells which row this is: only the DisableInterstitial row
        // expects a restart and a load.
        const bool asks = c.flag == &GameUtils::DisableInterstitial;
        EXPECT_EQ(Restarted(), asks);
        EXPECT_EQ(Loads() - before, asks ? 1 : 0);
    }
}

using ShowAdOnEnableTest = AdTriggerWorld;

// Run with game time stopped, so only real time can drive it: nothing at 1.9 s, the ask by 2.1 s
// with the object still on, and the object off by 2.9 s.
TEST_F(ShowAdOnEnableTest, AsksAfterTwoRealSecondsThenSwitchesItsObjectOff) {
    auto* trigger = CreateWith<ShowAdOnEnable>("OnEnable");
    Engine::Time::SetTimeScale(0.0f);
    RunFor(1.9);
    EXPECT_EQ(Loads(), 0);
    RunFor(0.2);
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(trigger->gameObject()->activeSelf());
    RunFor(0.8);
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
    Engine::Time::SetTimeScale(1.0f);
}

using DefaultBannerAdZTest = AdTriggerWorld;

// The flag is set only when the banner was allowed to show, and it outlives the trigger: switching
// the object off leaves it as it was.
TEST_F(DefaultBannerAdZTest, TheSwitchesStopTheBannerAndItsReturnFlag) {
    const SwitchCase cases[] = {{"none", nullptr},
                                {"DisableBanner", &GameUtils::DisableBanner},
                                {"DisableAllADS", &GameUtils::DisableAllADS}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStatics();
        if (c.flag) *c.flag = true;
        auto* trigger = CreateWith<DefaultBannerAdZ>("Hud");
        RunFor(kLoad + 0.1);
        EXPECT_EQ(DefaultBannerAdZ::dBannerActive, c.flag == nullptr);
        EXPECT_EQ(Visible(small1) && Visible(small2), c.flag == nullptr);
        trigger->gameObject()->SetActive(false);
        EXPECT_EQ(DefaultBannerAdZ::dBannerActive, c.flag == nullptr) << "disabling never clears it";
        // All rows share the same two banner views, so they are hidden here; otherwise a banner
        // from the first row would still be visible in the next.
        ads->HideSmallBanner();
    }
}

// Enabling a manual trigger leaves the flag alone; playAd sets it without waiting for the banner
// to load.
TEST_F(DefaultBannerAdZTest, AManualTriggerShowsOnlyThroughPlayAd) {
    auto* trigger = MakeOff<DefaultBannerAdZ>("Hud");
    trigger->manual = true;
    trigger->gameObject()->SetActive(true);
    EXPECT_FALSE(DefaultBannerAdZ::dBannerActive);
    trigger->playAd();
    EXPECT_TRUE(DefaultBannerAdZ::dBannerActive);
}

// Its banner is tied to the object being enabled and not to the return flag, so disabling the
// object is what takes it away.
TEST_F(DefaultBannerAdZTest, ShowCenterTopBannerIgnoresDisableBannerAndHidesOnDisable) {
    GameUtils::DisableBanner = true;
    auto* top = CreateWith<ShowCenterTopBanner>("Top");
    RunFor(kLoad + 0.1);
    EXPECT_TRUE(Visible(small1));
    EXPECT_FALSE(DefaultBannerAdZ::dBannerActive) << "it sets no flag";
    top->gameObject()->SetActive(false);
    EXPECT_FALSE(Visible(small1));
}

using BigBannerZTest = AdTriggerWorld;

// The flag is one static shared by all triggers, not a count of those enabled. With two enabled,
// disabling the second clears it for both and hides the banner, and the closing interstitial then
// finds no flag asking for the banner back.
TEST_F(BigBannerZTest, DisablingAnyTriggerClearsTheFlagSoTheBannerStaysAwayAfterAnInterstitial) {
    auto* first = CreateWith<BigBannerZ>("Pause");
    auto* second = CreateWith<BigBannerZ>("Settings");
    RunFor(kLoad + 0.1);
    ASSERT_TRUE(Visible(big));
    ASSERT_TRUE(BigBannerZ::bBannerActive);
    Engine::Testing::LogCapture log;
    second->gameObject()->SetActive(false);
    EXPECT_TRUE(log.Contains("hideBigBannerCall!", Engine::LogLevel::Error));
    EXPECT_FALSE(BigBannerZ::bBannerActive) << "though the first is still enabled";
    EXPECT_FALSE(Visible(big));
    ASSERT_TRUE(first->gameObject()->activeSelf());

    // The first call only gets an ad ready; the second show is the one that opens it.
    LoadInterstitial();
    ads->ShowAdmobInterstitial();
    ASSERT_GE(SecondsUntil([] { return FullScreen(); }, 1.0), 0);
    ASSERT_GE(SecondsUntil([] { return !FullScreen(); }, 3.0), 0);
    // Runs past the manager's return delay, so a banner that was going to come back would be
    // visible by now.
    RunFor(Q7AdManager::BannerReturnDelay + 0.2);
    EXPECT_FALSE(Visible(big));
}

// The two triggers differ in what they obey: BigBannerZ stops at DisableMRec, ShowBigBanner shows
// regardless, and it leaves the return flag unset.
TEST_F(BigBannerZTest, DisableMRecStopsTheBannerButShowBigBannerStillShowsIt) {
    GameUtils::DisableMRec = true;
    CreateWith<BigBannerZ>("Pause");
    RunFor(kLoad + 0.1);
    EXPECT_FALSE(Visible(big));
    EXPECT_FALSE(BigBannerZ::bBannerActive);
    auto* plain = CreateWith<ShowBigBanner>("Plain");
    RunFor(kLoad + 0.1);
    EXPECT_TRUE(Visible(big));
    EXPECT_FALSE(BigBannerZ::bBannerActive);
    plain->gameObject()->SetActive(false);
    EXPECT_FALSE(Visible(big));
}

using StartupBBTest = AdTriggerWorld;

// Checks either side of 5 s: nothing at 4.9 s, then the banner once the load time has passed as
// well. In the second pass the switch is lifted at 4.9 s and the banner must still stay away, so
// StartupBB has to have read it earlier than that.
TEST_F(StartupBBTest, ShowsTheBigBannerFiveGameSecondsLaterUnlessAllAdsAreOff) {
    for (const bool allOff : {false, true}) {
        SCOPED_TRACE(allOff ? "DisableAllADS" : "ads on");
        GameUtils::DisableAllADS = allOff;
        auto* startup = CreateWith<StartupBB>("Start");
        RunFor(4.9);
        EXPECT_FALSE(Visible(big));
        GameUtils::DisableAllADS = false;  // the manager's own test would stop it too
        RunFor(0.2 + kLoad + 0.1);
        EXPECT_EQ(Visible(big), !allOff);
        startup->gameObject()->SetActive(false);
        EXPECT_FALSE(Visible(big));
    }
}

using DerbyBigBannerTest = AdTriggerWorld;

// Times from the opening: the banner object is off at 1.4 s and on at 1.6 s, the label reads "1"
// at 8.9 s, and at 9.1 s the button has replaced the label.
TEST_F(DerbyBigBannerTest, TheCloseButtonComesAfterNineSecondsThenAfterOneOnTheNextOpening) {
    auto* panel = MakeOff<DerbyBigBanner>("Derby");
    Engine::GameObject* close = CreateObject("Close", panel->gameObject());
    close->SetActive(false);
    Engine::GameObject* banner = CreateObject("Banner", panel->gameObject());
    banner->SetActive(false);
    auto* label = CreateObject("Count", panel->gameObject())->AddComponent<Engine::UI::Text>();
    panel->closeButton = close;
    panel->bigBannerObj = banner;
    panel->countText = label;
    panel->gameObject()->SetActive(true);
    RunFor(1.4);
    EXPECT_FALSE(banner->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(banner->activeSelf());
    RunFor(7.3);
    EXPECT_EQ(label->text(), "1");
    EXPECT_FALSE(close->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(close->activeSelf());
    EXPECT_FALSE(label->gameObject()->activeSelf());

    panel->gameObject()->SetActive(false);
    // The first opening left the button on. It is switched off by hand, so that only the panel's
    // second countdown can turn it on again.
    close->SetActive(false);
    panel->gameObject()->SetActive(true);
    RunFor(1.1);
    EXPECT_TRUE(close->activeSelf()) << "the count is not restored";
}

// Watches an offer from outside: calls counts the requests it announces, and paid collects the
// name of each offer that pays, in order.
class RewardedAdZTest : public AdTriggerWorld {
protected:
    // The listeners and the reward type are set while the object is still off, so they are in
    // place when it is enabled. The name is captured by value because the listener outlives this
    // call.
    RewardedAdZ* MakeOffer(const std::string& name) {
        auto* offer = MakeOff<RewardedAdZ>(name);
        offer->rewardType = RewardTypeE::getCoins;
        offer->onVideoCall.AddListener([this] { ++calls; });
        offer->onVideoSuccessful.AddListener([this, name] { paid += name + ";"; });
        offer->gameObject()->SetActive(true);
        return offer;
    }
    // Compares the whole string, so a payment made twice in one go ("Coins;Coins;") does not
    // match. It returns at the first match, so a later second payment needs a check of its own.
    bool Paid(const std::string& expected, double limit = 4.0) {
        return SecondsUntil([&] { return paid == expected; }, limit) >= 0;
    }
    int calls = 0;
    std::string paid;
};

// A refused request still announces the call but must leave no listener on the static event; a
// leftover one would pay this offer when another caller's video completes.
TEST_F(RewardedAdZTest, ARequestThatFindsNoVideoIsNotPaidByAnotherVideo) {
    UseAnalytics();
    RewardedAdZ* offer = MakeOffer("Coins");
    EXPECT_FALSE(offer->callForVideoAd_result()) << "nothing loaded: the manager loads one";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u) << "no video: no listener left behind";
    ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 2.0), 0);

    // A video asked for by someone else pays out.
    ASSERT_TRUE(ads->ShowAdmobRewardedAd_result());
    ASSERT_GE(SecondsUntil([] { return !FullScreen(); }, 5.0), 0);
    RunFor(0.5);
    EXPECT_EQ(paid, "");
    EXPECT_EQ(EventCount("\"ad_RewardVideoComplete\""), 0);
}

// Opening the panel makes no request; each confirmed yes makes one. Two yeses without a video and
// one with it give 3 calls but a single payment, so the refused ones must not pile up handlers.
TEST_F(RewardedAdZTest, AConfirmedOfferShowsTheNoticeWithoutAVideoAndPaysOnceWithOne) {
    UseAnalytics();
    RewardedAdZ* offer = MakeOffer("Coins");
    Engine::GameObject* confirm = CreateObject("Confirm");
    confirm->SetActive(false);
    Engine::GameObject* notice = CreateObject("NoVideo");
    offer->confirmPanel = confirm;
    offer->adNANotifier = notice;

    offer->callForVideo_ConfirmPanel();
    EXPECT_TRUE(confirm->activeSelf());
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(calls, 0) << "the panel asks first";
    offer->showRewardVideo_confirmedYes_result();
    offer->showRewardVideo_confirmedYes_result();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u);

    ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 2.0), 0);
    offer->showRewardVideo_confirmedYes_result();
    EXPECT_EQ(calls, 3);
    ASSERT_TRUE(Paid("Coins;"));
    // Waits on after the first payment to catch a late second one.
    RunFor(2.0);
    EXPECT_EQ(paid, "Coins;") << "paid once";
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u) << "it stops listening when paid";
    EXPECT_EQ(EventCount("\"rewardGiven\":\"getCoins\""), 1);
}

// The request clears the completion event before adding its own handler, which is why the count is
// 1 and not 2 and the earlier listener is never called. Disabling the offer removes that handler
// too, so the video ends with nobody to pay.
TEST_F(RewardedAdZTest, ANewRequestDropsEveryListenerAndADisabledOfferIsNotPaid) {
    LoadRewarded();
    int other = 0;
    Q7AdManager::OnRewardedAdCompleteEvent += [&] { ++other; };
    RewardedAdZ* offer = MakeOffer("Gems");
    ASSERT_TRUE(offer->callForVideoAd_result());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 1u) << "only its own handler";
    offer->gameObject()->SetActive(false);
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u);
    ASSERT_GE(SecondsUntil([] { return !FullScreen(); }, 5.0), 0);
    RunFor(0.5);
    EXPECT_EQ(paid, "");
    EXPECT_EQ(other, 0);
}

TEST_F(RewardedAdZTest, WithoutAManagerTheOfferAnswersFalse) {
    Engine::Destroy(ads->gameObject());
    // Lets the destruction of the manager take effect before the offer looks for it.
    Step();
    RewardedAdZ* offer = MakeOffer("Coins");
    EXPECT_FALSE(offer->callForVideoAd_result());
    EXPECT_EQ(Q7AdManager::OnRewardedAdCompleteEvent.count(), 0u);
}

using ADWRAPPERTest = AdTriggerWorld;

// A video is loaded first, so the false answer can't come from having none. The facade's event is
// separate from the manager's: a completed video raises the manager's event and leaves the
// facade's count at 0.
TEST_F(ADWRAPPERTest, NoVideoIsEverReadyOrPaidThroughIt) {
    LoadRewarded();
    EXPECT_FALSE(ADWRAPPER::IsRewardReady()) << "the facade does not ask the manager";
    int wrapperPaid = 0;
    const auto subscription = ADWRAPPER::OnRewardedAdCompleteEvent += [&] { ++wrapperPaid; };
    int managerPaid = 0;
    Q7AdManager::OnRewardedAdCompleteEvent += [&] { ++managerPaid; };
    ADWRAPPER::ShowAdmobRewardedAd();
    EXPECT_FALSE(FullScreen());
    // The manager can still show the video, so the facade's call above has not used it up.
    ASSERT_TRUE(ads->ShowAdmobRewardedAd_result());
    ASSERT_GE(SecondsUntil([&] { return managerPaid == 1; }, 4.0), 0);
    RunFor(1.0);
    EXPECT_EQ(wrapperPaid, 0);
    // The listener refers to a local variable, so it is taken off the static event before that
    // variable goes out of scope.
    ADWRAPPER::OnRewardedAdCompleteEvent -= subscription;
}

// The off pass comes first and loads nothing, so the second pass also starts with no ad ready and
// its ask shows up as one load and a restarted countdown.
TEST_F(ADWRAPPERTest, ItsInterstitialIsTheTriggersOne) {
    MakeTimer();
    for (const bool off : {true, false}) {
        SCOPED_TRACE(off ? "DisableInterstitial" : "on");
        GameUtils::DisableInterstitial = off;
        MarkCountdown();
        const int before = Loads();
        ADWRAPPER::ShowAd_Interstitial();
        EXPECT_EQ(Restarted(), !off);
        EXPECT_EQ(Loads() - before, off ? 0 : 1);
    }
}

}  // namespace
