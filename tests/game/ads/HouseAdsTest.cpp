// The game's own house ads and the tester's ad panel: the banner's picture by orientation, the full-screen
// panels' late close button and their one stored callback, the link panel's tap, and the test panel's buttons
// over the ad manager.
#include "tests/game/ads/AdsWorld.h"

#include "game/ads/advertising/AdsTestingScript.h"
#include "game/ads/advertising/OfflineAdsBanner.h"
#include "game/ads/advertising/OfflineAdsFullscreen.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::ScreenOrientation;
using Game::Ads::AdsResult;
using Game::Ads::OfflineAdsBanner;
using Game::Ads::OfflineAdsFullscreen;

using OfflineAdsBannerTest = Engine::Testing::TestWorld;

TEST_F(OfflineAdsBannerTest, ThePictureFollowsLandscapeLeftAndPortraitOnly) {
    auto* banner = CreateWith<OfflineAdsBanner>("HouseBanner");
    auto* image = banner->gameObject()->AddComponent<Engine::UI::Image>();
    banner->Land = std::make_shared<Engine::Sprite>();
    banner->Port = std::make_shared<Engine::Sprite>();
    // The rows run in order on one banner, and an unchanged row expects the picture left by the
    // row before it: LandscapeRight keeps Land just because LandscapeLeft came first. Reordering
    // them changes what is expected.
    const struct {
        ScreenOrientation orientation;
        std::shared_ptr<Engine::Sprite> after;
    } cases[] = {
        {ScreenOrientation::LandscapeLeft, banner->Land},
        {ScreenOrientation::LandscapeRight, banner->Land},  // unchanged
        {ScreenOrientation::Portrait, banner->Port},
        {ScreenOrientation::PortraitUpsideDown, banner->Port},  // unchanged
        {ScreenOrientation::AutoRotation, banner->Port},        // unchanged
    };
    for (const auto& c : cases) {
        banner->SetOrientation(c.orientation);
        EXPECT_EQ(image->sprite(), c.after) << static_cast<int>(c.orientation);
    }
    // Without an image there is nothing to change.
    auto* bare = CreateWith<OfflineAdsBanner>("Bare");
    // There is no expectation to check; the test passes if the call returns without an image to
    // set.
    bare->SetOrientation(ScreenOrientation::Portrait);
}

// Two panels share one parent, which ends SetUp switched off. Showing a panel therefore has to
// switch on the parent too, and closing one can be checked for its effect on the other.
class OfflineAdsFullscreenTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        parent = CreateObject("HouseAds");
        panel = Make("Panel");
        other = Make("OtherPanel");
        other->gameObject()->SetActive(false);
        parent->SetActive(false);
    }
    void TearDown() override {
        // The callback is one static slot for all panels. Tests store lambdas there that refer to
        // their own local variables, so it must be emptied before it can be called after those are
        // gone.
        OfflineAdsFullscreen::callback = nullptr;
        Engine::Time::SetTimeScale(1.0f);
        TestWorld::TearDown();
    }
    OfflineAdsFullscreen* Make(const std::string& name) {
        auto* made = CreateObject(name, parent)->AddComponent<OfflineAdsFullscreen>();
        made->CloseButton = CreateObject(name + "Close", made->gameObject());
        return made;
    }
    // Asks for the whole chain of parents, since a panel whose own switch is on is still unseen
    // under a parent that is off. CloseShown asks for the button's own switch, so it can tell a
    // hidden button from a hidden panel.
    static bool Shown(const OfflineAdsFullscreen* p) { return p->gameObject()->activeInHierarchy(); }
    static bool CloseShown(const OfflineAdsFullscreen* p) { return p->CloseButton->activeSelf(); }

    Engine::GameObject* parent = nullptr;
    OfflineAdsFullscreen* panel = nullptr;
    OfflineAdsFullscreen* other = nullptr;
};

TEST_F(OfflineAdsFullscreenTest, ShownItsCloseButtonTurnsUpFiveRealSecondsLaterEvenWithTheGameStopped) {
    // Time is stopped before the panel is shown, so a wait in game time would never end. The
    // checks at 4.9 s and 5.1 s can differ only if the five seconds run in real time.
    Engine::Time::SetTimeScale(0.0f);
    panel->ShowAd(nullptr);
    EXPECT_TRUE(Shown(panel)) << "the parent is switched on with it";
    EXPECT_FALSE(CloseShown(panel));
    RunFor(4.9);
    EXPECT_FALSE(CloseShown(panel));
    RunFor(0.2);
    EXPECT_TRUE(CloseShown(panel));
}

TEST_F(OfflineAdsFullscreenTest, EnabledWithoutShowAdItsCloseButtonShowsOnTheFirstFrame) {
    RunFor(0.1);  // past the time mark of a panel never shown
    panel->CloseButton->SetActive(false);
    // The panel's own switch is already on, so switching on the parent enables it without passing
    // through ShowAd. No five-second wait has been started, and one step has to be enough for the
    // button.
    parent->SetActive(true);
    Step();
    EXPECT_TRUE(CloseShown(panel));
}

TEST_F(OfflineAdsFullscreenTest, CloseHidesEveryPanelBesideItAndTellsOnlyTheLatestCallbackOnce) {
    std::vector<std::string> told;
    panel->ShowAd([&](AdsResult r) { told.push_back("first " + std::to_string(static_cast<int>(r))); });
    // This replaces the first callback in the shared slot, so closing the first panel later
    // reports to the second one's callback, and the first hears nothing.
    other->ShowAd([&](AdsResult r) { told.push_back("second " + std::to_string(static_cast<int>(r))); });
    ASSERT_TRUE(Shown(panel) && Shown(other));
    RunFor(5.5);
    panel->CloseButtonClick();
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Shown(other));
    EXPECT_FALSE(CloseShown(panel));
    EXPECT_EQ(told, (std::vector<std::string>{"second 1"})) << "skipped, told once";
    // The callback was used up by the first close, so this click finds none to tell and the list
    // stays at one entry.
    panel->CloseButtonClick();
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(OfflineAdsFullscreenTest, ACallbackMayShowTheNextPanelWhoseCallbackIsKept) {
    int second = 0;
    // The outer callback stores a new one while it is being run. The close must therefore empty
    // the slot and hide the panels before it calls out; doing either afterwards would lose the
    // inner callback or hide the panel just shown.
    panel->ShowAd([&](AdsResult) { other->ShowAd([&](AdsResult) { ++second; }); });
    panel->CloseButtonClick();
    EXPECT_TRUE(Shown(other));
    other->CloseButtonClick();
    EXPECT_EQ(second, 1);
}

TEST_F(OfflineAdsFullscreenTest, ATapOnTheLinkPanelOpensItsPageAndAPlainPanelNothing) {
    std::vector<std::string> opened;
    Engine::Application::SetOpenURLHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* link = CreateObject("LinkPanel", parent)->AddComponent<Game::Ads::ExternalLinkFullscreen>();
    link->ExternalLink = "https://example.org/our-other-game";
    // The plain panel is tapped first with the same handler in place, so a page opened by it would
    // show up as an extra entry before the link's.
    panel->Click();
    link->Click();
    // The handler refers to the local list, so it is taken out before the list goes out of scope.
    Engine::Application::SetOpenURLHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/our-other-game"}));
}

class AdsTestingScriptTest : public AdsTest::AdsWorld {};

TEST_F(AdsTestingScriptTest, ItShowsTheSmallBannersAndEachRewardPressAddsItsHandlerOnceMore) {
    // The video pays before its panel closes.
    Change([](Engine::ServiceSettings& s) { s.ads.rewardedSeconds = 0.5; });
    MakeAdObject();
    Step();
    auto* tester = CreateWith<Game::Ads::AdsTestingScript>("AdsTester");
    Step();

    ads->HideSmallBanner();
    Engine::Testing::LogCapture log;
    // This press already adds the handler, even though there is no video to show yet. The second
    // press adds another, so the one video that follows logs the reward twice.
    tester->ShowRewardedAd();  // nothing loaded yet: it loads
    ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 2.0), 0);
    tester->ShowRewardedAd();
    ASSERT_GE(SecondsUntil([&] { return log.Contains("Give Me Reward, Son"); }, 4.0), 0);
    Step();
    EXPECT_EQ(log.Count("Give Me Reward, Son"), 2) << "two presses, two handlers";

    // Switched off, it lets go of its handler (one per disable, as it was added one per press).
    tester->gameObject()->SetActive(false);
    // Two handlers were added and a disable takes away one, so the object is switched on again
    // merely to be switched off a second time.
    tester->gameObject()->SetActive(true);
    tester->gameObject()->SetActive(false);
    log.Clear();
    Game::Ads::Q7AdManager::resetRewardAction();
    // The first video may still cover the screen after its reward, so the test waits for it to go
    // and for the next one to load before asking again.
    ASSERT_GE(SecondsUntil([] { return !FullScreen(); }, 3.0), 0);
    ASSERT_GE(SecondsUntil([&] { return rewarded->isReady(); }, 2.0), 0);
    // The video is asked for from the ad manager directly, without the tester. Its reward comes
    // after 0.5 s, so within 3 s a handler left behind would have written its line.
    ads->ShowAdmobRewardedAd();
    RunFor(3.0);
    EXPECT_EQ(log.Count("Give Me Reward, Son"), 0);
}

TEST_F(AdsTestingScriptTest, WithoutAnAdManagerItsButtonsDoNothing) {
    auto* tester = CreateWith<Game::Ads::AdsTestingScript>("AdsTester");
    Step();
    tester->ShowAdmobInter();
    tester->ShowRewardedAd();
    tester->OnButtonClick();
    // Gives anything delayed by the three presses time to run. Switching the tester off afterwards
    // also has to work with no manager to let go of.
    RunFor(1.0);
    tester->gameObject()->SetActive(false);
}

}  // namespace
