// The full-screen holders and the banner views: when they load on their own, what a load logs, what a close
// does, and what the views ask the network for.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/advertising/AdsIDS.h"
#include "game/ads/advertising/AppOpenAdManager.h"

#include <gtest/gtest.h>

namespace {

using namespace AdsTest;

// These empty fixtures add nothing to AdsWorld; each gives the tests of one class a suite name of
// their own.
class AdmobRewardedAdTest : public AdsWorld {};
class AdmobInterstitialTest : public AdsWorld {};
class AppOpenAdManagerTest : public AdsWorld {};
class SmallBannerTest : public AdsWorld {};
class AdsIDSTest : public AdsWorld {};

// Both outcomes are forced through the fill rate: 0.0 must end in the failure line and an unready
// holder, 1.0 in one success line and a ready one.
TEST_F(AdmobRewardedAdTest, OnlyALoadedVideoLogsSuccess) {
    struct Case {
        double fillRate;
        int successLines;
        const char* failure;
    };
    for (const Case c : {Case{0.0, 0, "Rewarded ad failed to load an ad with error : "}, Case{1.0, 1, nullptr}}) {
        Change([&](Engine::ServiceSettings& s) { s.ads.fillRate = c.fillRate; });
        auto* holder = CreateWith<AdmobRewardedAd>("Rewarded");
        // Built inside the loop, so the counts below belong to one case and not to both.
        Engine::Testing::LogCapture log;
        holder->LoadAd();
        EXPECT_TRUE(log.Contains("Loading rewarded ad.", Engine::LogLevel::Error));
        // No time has run since LoadAd, so a success line here could only come from the request
        // itself.
        EXPECT_EQ(log.Count("loaded successfully!"), 0) << "asking is no success";
        RunFor(kLoad + 0.1);
        EXPECT_EQ(log.Count("===============rewarded ad loaded successfully!===========", Engine::LogLevel::Error),
                  c.successLines)
            << c.fillRate;
        EXPECT_EQ(holder->isReady(), c.successLines == 1);
        if (c.failure) {
            EXPECT_TRUE(log.Contains(c.failure, Engine::LogLevel::Error));
        }
        // The step lets the destruction go through before the next case creates its own holder.
        Engine::Destroy(holder->gameObject());
        Step();
    }
}

TEST_F(AdmobRewardedAdTest, FirstLoadTwoAndAHalfSecondsAfterStartAndAgainAfterClose) {
    MakeAdObject();
    RunFor(2.5);
    EXPECT_EQ(Loads(), 0);
    Step();
    EXPECT_EQ(Loads(), 1) << "the rewarded holder at 2.5 s";
    RunFor(2.5);
    EXPECT_EQ(Loads(), 2) << "the interstitial holder at 5 s";
    ASSERT_TRUE(rewarded->isReady());
    rewarded->ShowAd();
    // Waits for the video to open before waiting for it to close; without this the second wait
    // could be met at once, before anything was on screen.
    ASSERT_TRUE(SecondsUntil([] { return FullScreen(); }, 1.0) >= 0);
    ASSERT_TRUE(SecondsUntil([] { return !FullScreen(); }, 5.0) >= 0);
    EXPECT_EQ(Loads(), 3) << "a closed video reloads at once";
    EXPECT_FALSE(Visible(small1)) << "and leaves the banners alone";
}

// The switch is set about 2 s in, before the first load is due at 2.5 s, and the run goes on past
// 5 s, when the second is due. A switch read only at start would let both loads through.
TEST_F(AdmobInterstitialTest, TheFirstLoadAsksTheSwitchWhenItIsDue) {
    MakeAdObject();
    Step();
    RunFor(2.0);
    GameUtils::DisableAllADS = true;  // the remote values arrive after the start
    RunFor(4.0);
    EXPECT_EQ(Loads(), 0) << "neither holder loads while all ads are off";
    EXPECT_FALSE(inter->hasAd());
}

TEST_F(AdmobInterstitialTest, ShowWithoutAReadyAdOnlySaysSo) {
    MakeAdObject();
    Engine::Testing::LogCapture log;
    inter->ShowAd();
    rewarded->ShowAd();
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet.", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Rewarded ad is not ready yet.", Engine::LogLevel::Error));
    // Gives an ad that was wrongly started time to open before the screen is checked.
    RunFor(0.1);
    EXPECT_FALSE(FullScreen());
}

// The banner is put on screen first, so that the app-open ad has something to hide. The refused
// show in the middle must not use up the loaded ad, since the same ad is shown right after.
TEST_F(AppOpenAdManagerTest, ShowsOnceWhenReadyHidesTheBannersAndNeverReloads) {
    MakeAdObject();
    Step();
    ads->ShowSmallBanner();
    RunFor(kLoad + 0.1);
    ASSERT_TRUE(Visible(small1));
    AppOpenAdManager& appOpen = AppOpenAdManager::Instance();
    Engine::Testing::LogCapture log;
    appOpen.LoadAppOpenAd();
    RunFor(kLoad + 0.1);
    ASSERT_TRUE(appOpen.ready());

    GameUtils::DisableAppOpen = true;
    appOpen.ShowAppOpenAd();
    RunFor(0.1);
    EXPECT_FALSE(FullScreen()) << "off by its switch even when ready";
    EXPECT_TRUE(Visible(small1));

    GameUtils::DisableAppOpen = false;
    appOpen.ShowAppOpenAd();
    RunFor(0.1);
    EXPECT_TRUE(FullScreen());
    EXPECT_FALSE(Visible(small1));
    ASSERT_TRUE(SecondsUntil([] { return !FullScreen(); }, 3.0) >= 0);
    // Leaves time for a reload or a banner return to happen; the single loading line is the one
    // from the explicit LoadAppOpenAd above.
    RunFor(4.0);
    EXPECT_EQ(log.Count("Loading the app open ad."), 1) << "no reload after a close";
    EXPECT_TRUE(log.Contains("App open ad full screen content closed."));
    EXPECT_FALSE(appOpen.ready());
    EXPECT_FALSE(Visible(small1)) << "no banner return after the app-open ad";
}

// A view exists from the first ShowAd until DestroyAd. HideAd before that must cope with having no
// view, and later shows reuse the view without a new request.
TEST_F(SmallBannerTest, TheFirstShowCreatesAndLoadsLaterOnesOnlyShow) {
    MakeAdObject();
    Engine::Testing::LogCapture log;
    small1->HideAd();
    EXPECT_EQ(small1->bannerView(), nullptr) << "hiding creates no view";
    small1->ShowAd();
    ASSERT_NE(small1->bannerView(), nullptr);
    EXPECT_TRUE(log.Contains("Loading Small Banner"));
    EXPECT_EQ(Loads(), 1);
    small1->HideAd();
    // Shown again before any time has run, so the first request is still pending and must not be
    // doubled.
    small1->ShowAd();
    EXPECT_EQ(Loads(), 1) << "a second show before the load only shows";
    RunFor(kLoad + 0.1);
    EXPECT_TRUE(Visible(small1));
    EXPECT_EQ(small1->adUnitId, "unit-small");

    small2->ShowAd();
    big->ShowAd();
    EXPECT_TRUE(log.Contains("null banner view."));
    EXPECT_EQ(small2->bannerView()->adUnitId(), "unit-small2");
    EXPECT_EQ(big->bannerView()->adSize(), Engine::AdSize::MediumRectangle);
    EXPECT_EQ(big->bannerView()->position(), Engine::AdPosition::BottomLeft);
    EXPECT_EQ(small1->bannerView()->position(), Engine::AdPosition::TopRight);

    auto* fixed = CreateWith<SmallBannerDefBK>("DefBK");
    fixed->ShowAd();
    EXPECT_EQ(fixed->bannerView()->adSize(), Engine::AdSize::Banner);
    EXPECT_EQ(fixed->bannerView()->adUnitId(), "unit-small");

    small1->DestroyAd();
    EXPECT_EQ(small1->bannerView(), nullptr);
}

// Pixels become dp as pixels * 160 / dpi, and 40 percent of that is taken: 1080 px at 480 dpi is
// 360 dp, giving 144; 800 px at 160 dpi is 800 dp, giving 320. A density of 0 counts as 160, so
// nothing is divided by zero.
TEST_F(SmallBannerTest, IsFortyPercentOfTheScreenWide) {
    EXPECT_EQ(SmallBanner::WidthDp(1080, 480.0f), 144);
    EXPECT_EQ(SmallBanner::WidthDp(800, 160.0f), 320);
    EXPECT_EQ(SmallBanner::WidthDp(800, 0.0f), 320) << "no density reported: the baseline one";
}

TEST_F(AdsIDSTest, TheIdsAreTheSettingsReadAtEachLoad) {
    Change([](Engine::ServiceSettings& s) {
        s.ads.appId = "app-1";
        s.ads.testDeviceIds = {"device-a", "device-b"};
    });
    EXPECT_EQ(AdsIDS::admobAppID(), "app-1");
    // Two test devices are configured and the first one is returned.
    EXPECT_EQ(AdsIDS::devicTestID(), "device-a");
    EXPECT_EQ(AdsIDS::iosAppIdentifier(), "");
    EXPECT_EQ(AdsIDS::interstitialAdID(), "unit-inter");
    EXPECT_EQ(AdsIDS::rewardedAdID(), "unit-rewarded");
    EXPECT_EQ(AdsIDS::appOpenID(), "unit-open");
    EXPECT_EQ(AdsIDS::smallBannerID(), "unit-small");
    EXPECT_EQ(AdsIDS::smallBanner2ID(), "unit-small2");
    EXPECT_EQ(AdsIDS::bigBannerID(), "unit-big");

    auto* holder = CreateWith<AdmobInterstitial>("Interstitial");
    // Changed after the holder exists but before it loads: an id copied at creation would still be
    // "unit-inter".
    Change([](Engine::ServiceSettings& s) { s.ads.unitIds["interstitial"] = "unit-changed"; });
    holder->LoadAd();
    RunFor(kLoad + 0.1);
    ASSERT_TRUE(holder->isReady());
    EXPECT_EQ(holder->adUnitId(), "unit-changed");
}

}  // namespace
