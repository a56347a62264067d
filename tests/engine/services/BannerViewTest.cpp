// Banners: visible by themselves once loaded, hidden and shown without reloading, one impression per ad,
// stale answers dropped, and where on the screen they sit.
#include "ServiceTestFixture.h"

#include "engine/core/Screen.h"
#include "engine/services/BannerView.h"

using namespace Engine;
using Engine::Testing::ServiceTest;

namespace {

// The handlers keep a pointer to this log, so it must stay where it is for as long as a banner it
// watches can still report.
struct BannerLog {
    std::vector<std::string> events;
    // Sticky: one report on another thread turns it false for good, so a single check at the end
    // of a test covers all reports before it.
    bool allOnMainThread = true;
    void Watch(BannerView& v) {
        // Each handler takes its own copy of this helper, because the handlers run long after
        // Watch has returned and its locals are gone.
        auto note = [this](std::string e) {
            allOnMainThread = allOnMainThread && MainThreadQueue::IsMainThread();
            events.push_back(std::move(e));
        };
        v.OnBannerAdLoaded += [note] { note("loaded"); };
        // The code goes into the text, so a test can compare one string and learn both that the
        // load failed and why.
        v.OnBannerAdLoadFailed += [note](const LoadAdError& e) { note("failed " + std::to_string(e.GetCode())); };
        v.OnAdImpressionRecorded += [note] { note("impression"); };
        v.OnAdPaid += [note](AdValue) { note("paid"); };
        v.OnAdClicked += [note] { note("clicked"); };
    }
};

class BannerViewTest : public ServiceTest {};

TEST_F(BannerViewTest, ALoadedBannerShowsByItselfAndHideAndShowDoNotReload) {
    BannerView view("unit-banner", AdSize::Banner, AdPosition::Bottom);
    BannerLog log;
    log.Watch(view);
    EXPECT_FALSE(view.isVisible()) << "nothing to show before an ad loaded";
    view.LoadAd({});
    // 0.4 falls short of the load delay and the wait below adds at most 0.2, so the two together
    // pin the answer to between 0.4 and 0.6 after LoadAd.
    RunFor(0.4);
    EXPECT_FALSE(view.isLoaded());
    ASSERT_TRUE(RunUntil([&] { return view.isLoaded(); }, 0.2));
    // One more step, so the impression and the payment that follow the load are in the log before
    // it is compared.
    Step();
    EXPECT_TRUE(view.isVisible());
    // The list holds the views' own addresses, so this checks that exactly this banner is showing,
    // not merely one like it.
    EXPECT_EQ(BannerView::visibleBanners(), std::vector<BannerView*>{&view});
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid"}));

    view.Hide();
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(BannerView::visibleBanners().empty());
    view.Show();
    RunFor(2.0);
    EXPECT_TRUE(view.isVisible());
    // The three are loaded, impression and paid from the first showing; a reload or a second
    // impression would add to them.
    EXPECT_EQ(log.events.size(), 3u) << "showing again neither reloads nor counts a second impression";
    EXPECT_TRUE(log.allOnMainThread);
}

TEST_F(BannerViewTest, ABannerHiddenBeforeItsAdLoadedStaysHiddenAndCountsItsImpressionWhenShown) {
    BannerView view("unit-banner", AdSize::Banner, AdPosition::Top);
    BannerLog log;
    log.Watch(view);
    view.LoadAd({});
    // Hiding while the load is under way has to be remembered, because a banner otherwise shows by
    // itself as soon as its ad arrives.
    view.Hide();
    ASSERT_TRUE(RunUntil([&] { return view.isLoaded(); }));
    Step();
    EXPECT_FALSE(view.isVisible());
    // Loading alone earns nothing: impression and paid are missing here and come only after the
    // Show below.
    EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
    view.Show();
    Step();
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid"}));
}

TEST_F(BannerViewTest, WithoutFillTheLoadFailsAndNothingShows) {
    // A fill rate of 0 turns every load down, so the outcome does not hang on a random draw.
    Change([](ServiceSettings& s) { s.ads.fillRate = 0.0; });
    BannerView view("unit-banner", AdSize::Banner, AdPosition::Top);
    BannerLog log;
    log.Watch(view);
    view.LoadAd({});
    // Asking to show rules out hiding as the reason the banner stays invisible; what is missing is
    // the ad.
    view.Show();
    // Waits for the first event of any kind, so an unexpected "loaded" ends the wait as well and
    // then shows up in the comparison.
    ASSERT_TRUE(RunUntil([&] { return !log.events.empty(); }));
    EXPECT_EQ(log.events, std::vector<std::string>{"failed " + std::to_string(AdError::kNoFill)});
    EXPECT_FALSE(view.isVisible());
}

TEST_F(BannerViewTest, OnlyTheLatestLoadAnswers) {
    BannerView view("unit-banner", AdSize::Banner, AdPosition::Top);
    BannerLog log;
    log.Watch(view);
    view.LoadAd({});
    // The second load starts at 0.3. At 0.6 the first answer is due, while the second request is
    // only 0.3 old and cannot have answered yet, so an empty log means the first was dropped.
    RunFor(0.3);
    view.LoadAd({});
    RunFor(0.3);
    EXPECT_TRUE(log.events.empty()) << "the first answer is dropped";
    ASSERT_TRUE(RunUntil([&] { return !log.events.empty(); }));
    // Runs on past the one answer, so a late one from the replaced load would raise the count to
    // 2.
    RunFor(1.0);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "loaded"), 1);
}

TEST_F(BannerViewTest, DestroyedOrGoneBannersReportNothingMore) {
    // Declared ahead of both banners so that it outlives them: the handlers point into it, and a
    // wrong late report would still land in a living object.
    BannerLog log;
    {
        BannerView view("unit-banner", AdSize::Banner, AdPosition::Top);
        log.Watch(view);
        view.LoadAd({});
        // Destroyed with its load pending. The Show and LoadAd that follow must do nothing, which
        // is why the run of 1.0, longer than a load takes, has to end without an event.
        view.Destroy();
        EXPECT_TRUE(view.isDestroyed());
        view.Show();
        view.LoadAd({});
        RunFor(1.0);
        EXPECT_FALSE(view.isVisible());
    }
    auto gone = std::make_unique<BannerView>("unit-banner", AdSize::Banner, AdPosition::Top);
    log.Watch(*gone);
    gone->LoadAd({});
    gone.reset();  // released with a load under way
    RunFor(1.0);
    EXPECT_TRUE(log.events.empty());
    // The list is made of plain pointers, so a banner that has gone must not linger in it.
    EXPECT_TRUE(BannerView::visibleBanners().empty());
}

TEST_F(BannerViewTest, AClickCountsOnlyOnAVisibleBanner) {
    BannerView view("unit-banner", AdSize::Banner, AdPosition::Top);
    BannerLog log;
    log.Watch(view);
    // The three clicks fall before the ad loads, while the banner is visible and after it is
    // hidden. Only the middle one may be reported.
    view.Click();
    view.LoadAd({});
    ASSERT_TRUE(RunUntil([&] { return view.isVisible(); }));
    view.Click();
    view.Hide();
    view.Click();
    // Gives the click reports a step to arrive; counting straight away could miss a wrong one.
    Step();
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "clicked"), 1);
}

TEST_F(BannerViewTest, BannersSitAtTheirPositionInScreenPixels) {
    Screen::SetDisplaySize(1080, 1920);
    Screen::SetDpi(480.0f);  // 3 pixels per density-independent pixel
    // The rectangles are in pixels with y growing upwards: a bottom banner has y 0 and a top one
    // 1920 - 150 = 1770.
    struct Case {
        AdPosition position;
        Rect expected;
    };
    // At 3 pixels per unit the 320 by 50 banner is 960 by 150 pixels. Centred across the screen, x
    // is (1080 - 960) / 2 = 60, and at the right edge it is 1080 - 960 = 120. Centred vertically,
    // y is (1920 - 150) / 2 = 885.
    const std::vector<Case> cases = {
        {AdPosition::Top, {60, 1770, 960, 150}},       {AdPosition::Bottom, {60, 0, 960, 150}},
        {AdPosition::TopLeft, {0, 1770, 960, 150}},    {AdPosition::TopRight, {120, 1770, 960, 150}},
        {AdPosition::BottomLeft, {0, 0, 960, 150}},    {AdPosition::BottomRight, {120, 0, 960, 150}},
        {AdPosition::Center, {60, 885, 960, 150}},
    };
    // No ad is loaded here: size and position alone give the rectangle.
    for (const Case& c : cases) {
        BannerView view("unit-banner", AdSize::Banner, c.position);
        const Rect r = view.screenRect();
        SCOPED_TRACE(static_cast<int>(c.position));
        EXPECT_FLOAT_EQ(r.x(), c.expected.x());
        EXPECT_FLOAT_EQ(r.y(), c.expected.y());
        EXPECT_FLOAT_EQ(r.width(), c.expected.width());
        EXPECT_FLOAT_EQ(r.height(), c.expected.height());
    }
    // 900 by 750 pixels at a scale of 3 is a size of 300 by 250.
    BannerView rect("unit-mrec", AdSize::MediumRectangle, AdPosition::BottomLeft);
    EXPECT_FLOAT_EQ(rect.GetWidthInPixels(), 900.0f);
    EXPECT_FLOAT_EQ(rect.GetHeightInPixels(), 750.0f);
}

TEST_F(BannerViewTest, AdaptiveBannersAreAsWideAsAskedAndBetween50And90High) {
    // The heights keep the 320 by 50 proportions within limits: 448 * 50 / 320 = 70, 600 would
    // give 93.75 and is held at 90, 144 would give 22.5 and is raised to 50. On a screen 400 high
    // the cap is 60; on one 300 high it would be 45, below the least height, so it is ignored and
    // 90 stands.
    struct Case {
        int screenHeight;
        int width;
        int height;
    };
    // At 160 dots per inch a pixel is a density-independent pixel.
    const std::vector<Case> cases = {
        {1920, 144, 50},  // narrow: the least height
        {1920, 320, 50},
        {1920, 448, 70},
        {1920, 600, 90},  // wide: the most height
        {400, 600, 60},   // a short screen caps it at 15 % of its height
        {300, 600, 90},   // unless that cap is below 50
    };
    Screen::SetDpi(160.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenHeight << " high, " << c.width << " wide");
        // Set before the size is asked for, because the height depends on the screen's height at
        // that moment.
        Screen::SetDisplaySize(1280, c.screenHeight);
        const AdSize s = AdSize::CurrentOrientationAnchoredAdaptive(c.width);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.type, AdSize::Type::AnchoredAdaptive);
    }
}

}  // namespace
