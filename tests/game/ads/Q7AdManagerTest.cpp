// The ad manager over the stand-in network: show-else-load, the DisableAllADS table, the banners' return after
// an interstitial, and the reward passed on at the end of the frame.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/advertising/AppOpenAdManager.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace AdsTest;

// The tests read the manager through its effects: Loads() counts requests to the network,
// Visible() looks at one banner, and FullScreen() tells whether a full-screen ad is up.
class Q7AdManagerTest : public AdsWorld {
protected:
    // Asks until the interstitial shows (the first request loads).
    void ShowInterstitialNow() {
        ads->ShowAdmobInterstitial();
        // SecondsUntil gives a negative number when the condition does not come true within the
        // limit, hence the comparison with 0.
        ASSERT_TRUE(SecondsUntil([&] { return inter->isReady(); }, 2.0) >= 0);
        ads->ShowAdmobInterstitial();
        ASSERT_TRUE(SecondsUntil([] { return FullScreen(); }, 1.0) >= 0);
    }
};

TEST_F(Q7AdManagerTest, AnInterstitialAskedBeforeAnyLoadOnlyLoadsAndTheNextRequestShowsIt) {
    MakeAdObject();
    Step();
    Engine::Testing::LogCapture log;
    ads->ShowAdmobInterstitial();
    // A request that finds no ad ready turns into a load and shows nothing, then or later; the
    // caller has to ask again.
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(log.Contains("Loading interstitial ad."));
    RunFor(0.2);
    EXPECT_FALSE(FullScreen()) << "nothing shows while the first one loads";
    ads->ShowAdmobInterstitial();
    EXPECT_EQ(Loads(), 2) << "still not ready: the request loads again";
    // Counted from the second request, so that the later of the two loads has time to arrive as
    // well.
    RunFor(kLoad + 0.1);
    ASSERT_TRUE(inter->isReady());
    ads->ShowAdmobInterstitial();
    RunFor(0.1);
    EXPECT_TRUE(FullScreen());
    EXPECT_TRUE(log.Contains("Showing interstitial ad."));
    EXPECT_TRUE(log.Contains("Admob  Inter", Engine::LogLevel::Error));
    // Showing a ready ad costs no load, so the count is still that of the two early requests.
    EXPECT_EQ(Loads(), 2);
    // Closing reloads at once.
    ASSERT_TRUE(SecondsUntil([] { return !FullScreen(); }, 3.0) >= 0);
    // The third load comes from the close itself, without a request from the game.
    EXPECT_EQ(Loads(), 3);
    EXPECT_TRUE(log.Contains("Interstitial ad full screen content closed."));
}

TEST_F(Q7AdManagerTest, BannersComeBackThreePointTwoFiveGameSecondsAfterCloseOnlyWhenWanted) {
    struct Case {
        bool defaultWanted;
        bool bigWanted;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.defaultWanted) + " " + std::to_string(c.bigWanted));
        // The wanted flags are static and would carry over from the round before.
        ResetStatics();
        MakeAdObject();
        Step();
        ads->ShowSmallBanner();
        ads->ShowBigBanner();
        RunFor(kLoad + 0.1);
        // All three must be up first, or the check that they are hidden would pass without proving
        // anything.
        ASSERT_TRUE(Visible(small1) && Visible(small2) && Visible(big));
        // The flags are set before the interstitial and decide which banners return. With true and
        // false, both small banners come back and the big one stays hidden.
        DefaultBannerAdZ::dBannerActive = c.defaultWanted;
        BigBannerZ::bBannerActive = c.bigWanted;

        ShowInterstitialNow();
        EXPECT_FALSE(Visible(small1) || Visible(small2) || Visible(big)) << "hidden while the interstitial shows";
        ASSERT_TRUE(SecondsUntil([] { return !FullScreen(); }, 3.0) >= 0);
        // 3.2 s is just short of the 3.25 s delay; the 0.1 s further down brings the total to 3.3
        // s, just past it.
        RunFor(3.2);
        EXPECT_FALSE(Visible(small1) || Visible(big)) << "not before 3.25 s";
        RunFor(0.1);
        EXPECT_EQ(Visible(small1) && Visible(small2), c.defaultWanted);
        EXPECT_EQ(Visible(big), c.bigWanted);
        // The manager goes before the next round makes its own; the Step lets the destruction take
        // effect.
        Engine::Destroy(ads->gameObject());
        Step();
    }
}

TEST_F(Q7AdManagerTest, APausedGameHoldsTheBannersBack) {
    MakeAdObject();
    Step();
    ads->ShowSmallBanner();
    RunFor(kLoad + 0.1);
    DefaultBannerAdZ::dBannerActive = true;
    ShowInterstitialNow();
    ASSERT_TRUE(SecondsUntil([] { return !FullScreen(); }, 3.0) >= 0);
    // Frames go on while game time stands still. The 5 s run below is longer than the 3.25 s
    // delay, so a wait in real time would bring the banner back and fail the check.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(5.0);
    EXPECT_FALSE(Visible(small1)) << "game time stands still";
    Engine::Time::SetTimeScale(1.0f);
    // Hardly any game time had passed before the pause, so the whole delay is still to come: 3.3 s
    // covers it.
    RunFor(3.3);
    EXPECT_TRUE(Visible(small1));
}

TEST_F(Q7AdManagerTest, DisableAllADSStopsEveryShowAndLoadButNoHide) {
    MakeAdObject();
    Step();
    ads->ShowSmallBanner();
    ads->ShowBigBanner();
    RunFor(kLoad + 0.1);
    ASSERT_TRUE(Visible(small1) && Visible(big));
    // With the banners hidden first, one that becomes visible in the loop below can only come from
    // a show that got past the switch.
    ads->HideSmallBanner();
    ads->HideBigBanner();
    GameUtils::DisableAllADS = true;
    // Taken after the first loads, so the checks below compare with this count and not with zero.
    const int before = Loads();

    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // One row for each call that shows or loads. ShowAdmobRewardedAd_result must also answer
    // false, so that its caller does not count on a reward.
    const Case cases[] = {
        {"ShowSmallBanner", [&] { ads->ShowSmallBanner(); }},
        {"ShowBigBanner", [&] { ads->ShowBigBanner(); }},
        {"ShowAdmobInterstitial", [&] { ads->ShowAdmobInterstitial(); }},
        {"ShowAdmobRewardedAd", [&] { ads->ShowAdmobRewardedAd(); }},
        {"ShowAdmobRewardedAd_result", [&] { EXPECT_FALSE(ads->ShowAdmobRewardedAd_result()); }},
        {"LoadApOpen", [&] { ads->LoadApOpen(); }},
        {"the rewarded reload", [&] { rewarded->LoadAd(); }},
    };
    for (const Case& c : cases) {
        c.call();
        // Each call gets a full load time, so that a load that slipped through would also have
        // time to bring its ad up.
        RunFor(kLoad + 0.1);
        EXPECT_EQ(Loads(), before) << c.name;
        EXPECT_FALSE(Visible(small1) || Visible(big) || FullScreen()) << c.name;
    }
    // A longer wait for loads that nobody asks for here, those the holders start by themselves.
    RunFor(6.0);
    EXPECT_EQ(Loads(), before) << "the holders' own first loads stay off too";

    // Hides still act.
    GameUtils::DisableAllADS = false;
    ads->ShowSmallBanner();
    ads->ShowBigBanner();
    // No frame runs between the shows and this check: the banners were hidden, not unloaded, so
    // they reappear at once.
    ASSERT_TRUE(Visible(small1) && Visible(big));
    GameUtils::DisableAllADS = true;
    ads->HideSmallBanner();
    ads->HideBigBanner();
    EXPECT_FALSE(Visible(small1) || Visible(small2) || Visible(big));
}

TEST_F(Q7AdManagerTest, OneRewardRaisesTheEventOnceAtTheEndOfItsFrame) {
    MakeAdObject();
    Step();
    int first = 0;
    int second = 0;
    // -1 means that the report has not run. The 0 expected later therefore proves both that it ran
    // and that the event had not been raised by then.
    int seenInsideTheReport = -1;
    // Two subscribers, to show that one reward reaches each of them exactly once.
    Q7AdManager::OnRewardedAdCompleteEvent += [&] { ++first; };
    Q7AdManager::OnRewardedAdCompleteEvent += [&] { ++second; };
    // Runs inside the network's report, after the manager's handler.
    AdmobRewardedAd::OnRewardedAdCompleted += [&] { seenInsideTheReport = first; };

    EXPECT_FALSE(ads->ShowAdmobRewardedAd_result()) << "nothing loaded yet: it loads";
    ASSERT_TRUE(SecondsUntil([&] { return rewarded->isReady(); }, 2.0) >= 0);
    EXPECT_TRUE(ads->ShowAdmobRewardedAd_result());
    ASSERT_TRUE(SecondsUntil([&] { return first > 0; }, 4.0) >= 0);
    EXPECT_EQ(seenInsideTheReport, 0) << "the event waits for the end of the frame";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(SecondsUntil([] { return !FullScreen(); }, 3.0) >= 0);
    RunFor(1.0);
    EXPECT_EQ(first, 1) << "closing pays nothing more";

    // Drops the subscribers of the manager's event but not the one on AdmobRewardedAd, which goes
    // on recording the network's reports.
    Q7AdManager::resetRewardAction();
    ASSERT_TRUE(SecondsUntil([&] { return rewarded->isReady(); }, 2.0) >= 0) << "reloaded after the close";
    EXPECT_TRUE(ads->ShowAdmobRewardedAd_result());
    // The recorder copies first, which is 1 by now, so its change from 0 to 1 marks the arrival of
    // the second reward.
    ASSERT_TRUE(SecondsUntil([&] { return seenInsideTheReport == 1; }, 4.0) >= 0);
    // Leaves time for the end of that frame, when a subscriber still attached would be called and
    // raise the counts to 2.
    RunFor(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// A unit id can be absent or present but empty. Both must end as an ordinary failed load, with one
// logged error per request and no exception.
TEST_F(Q7AdManagerTest, MissingOrEmptyUnitIdsFailTheLoadsAndPlayGoesOn) {
    Change([](Engine::ServiceSettings& s) {
        s.ads.unitIds.erase("interstitial");
        s.ads.unitIds.erase("smallBanner");
        s.ads.unitIds["rewarded"] = "";
        s.ads.unitIds["appOpen"] = "";
        s.ads.unitIds["bigBanner"] = "";
    });
    // The settings are changed before the ad objects exist, so that these start with the faulty
    // ids.
    MakeAdObject();
    Step();
    Engine::Testing::LogCapture log;
    ads->ShowAdmobInterstitial();
    EXPECT_FALSE(ads->ShowAdmobRewardedAd_result());
    ads->ShowSmallBanner();
    ads->ShowBigBanner();
    ads->LoadApOpen();
    RunFor(kLoad + 0.1);
    for (const char* text : {"Interstitial ad failed to load an ad with error : ",
                             "Rewarded ad failed to load an ad with error : ",
                             "app open ad failed to load an ad with error : "})
        EXPECT_EQ(log.Count(text, Engine::LogLevel::Error), 1) << text;
    EXPECT_EQ(log.Count("Banner view failed to load an ad with error : ", Engine::LogLevel::Error), 2)
        << "the first small banner and the big one; the second small banner has its unit";
    EXPECT_EQ(log.Count("loaded successfully!"), 0);
    EXPECT_FALSE(inter->hasAd() || rewarded->hasAd() || AppOpenAdManager::Instance().ready());
    // The two small banners load independently: one ShowSmallBanner call leaves the second visible
    // although the first has failed.
    EXPECT_TRUE(Visible(small2));
    // The next requests load again and nothing breaks.
    ads->ShowAdmobInterstitial();
    ads->ShowAdmobRewardedAd();
    RunFor(kLoad + 0.1);
    // One failure from the first request and one from this one: a failed load does not block the
    // next.
    EXPECT_EQ(log.Count("Interstitial ad failed to load an ad with error : "), 2);
    EXPECT_EQ(log.Count("Exception"), 0);
}

TEST_F(Q7AdManagerTest, AManagerWithoutItsHoldersLogsTheFaultAndAnswersFalse) {
    // The manager is created alone, without the holders that MakeAdObject would provide.
    ads = CreateWith<Q7AdManager>("AdManager");
    Step();
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(ads->ShowAdmobRewardedAd_result());
    ads->ShowAdmobInterstitial();
    ads->ShowSmallBanner();
    ads->HideBigBanner();
    // The four calls together leave two logged faults, and none of them lets an exception out to
    // the caller.
    EXPECT_EQ(log.Count("Exception    ", Engine::LogLevel::Error), 2);
}

}  // namespace
