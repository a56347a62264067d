// The stand-in panels and banners drawn with the UI toolkit: taps on their buttons reach the services, and
// headless runs still close by themselves.
#include "ServiceTestFixture.h"

#include "engine/core/Screen.h"
#include "engine/input/InputSimulation.h"
#include "engine/services/BannerView.h"
#include "engine/services/ConsentInformation.h"
#include "engine/services/FullScreenAd.h"
#include "engine/services/ServicePanelCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Engine::Testing::ServiceTest;

namespace {

// Plays a user in front of the drawn panels and banners: simulated touches land on real UI
// buttons, and the tests watch the ad and consent callbacks that result. The function given to
// ServicePanelCanvas::Install says whether someone can tap; with true a panel waits, with false it
// closes as time passes. Each test installs its presenter before showing anything, and TearDown
// removes it. Steps between actions let the UI take in the input and the changes.
class ServicePanelCanvasTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A fixed size keeps the positions of panels, banners and taps the same on every machine.
        Screen::SetDisplaySize(1280, 720);
    }
    void TearDown() override {
        // Taken out first, so the base teardown runs with no presenter attached.
        ServicePanels::SetPresenter(nullptr);
        ServiceTest::TearDown();
    }

    // Corners 0 and 2 lie opposite each other, so their average is the centre: (0, 0) and (100,
    // 50) give (50, 25). The object must have a RectTransform.
    static Vector2 CentreOf(GameObject* go) {
        const auto corners = go->GetComponent<RectTransform>()->GetWorldCorners();
        return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }
    // Press and release each get a step of their own, so the UI sees the touch begin before it
    // ends. Both use touch 1.
    void Tap(const Vector2& at) {
        InputSimulation::TouchDown(1, at);
        Step();
        InputSimulation::TouchUp(1);
        Step();
    }

    // Waits for a loaded ad. A load error leaves the pointer null and shows up as a failed wait,
    // so callers assert the result before using it.
    std::shared_ptr<InterstitialAd> LoadInterstitial() {
        std::shared_ptr<InterstitialAd> ad;
        InterstitialAd::Load("unit-inter", {}, [&](std::shared_ptr<InterstitialAd> a, const LoadAdError*) { ad = a; });
        EXPECT_TRUE(RunUntil([&] { return ad != nullptr; }));
        return ad;
    }
};

TEST_F(ServicePanelCanvasTest, ATapOnTheCloseButtonClosesTheAd) {
    auto presenter = ServicePanelCanvas::Install([] { return true; });
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    int closed = 0, clicked = 0;
    ad->OnAdFullScreenContentClosed += [&] { ++closed; };
    ad->OnAdClicked += [&] { ++clicked; };
    ad->Show();
    ServicePanel* panel = ServicePanels::Top();
    ASSERT_NE(panel, nullptr);
    // A Ref can still be asked after its object is destroyed, which the last check relies on. The
    // panel and button pointers are raw and are not used once the ad has closed.
    Ref<GameObject> view = presenter->ViewOf(*panel);
    ASSERT_TRUE(view.Get());
    EXPECT_EQ(presenter->canvas()->sortingOrder(), ServicePanelCanvas::kSortingOrder);
    UI::Button* close = presenter->ButtonOf(*panel, "close");
    UI::Button* visit = presenter->ButtonOf(*panel, "ad");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(presenter->ButtonOf(*panel, "nonesuch"), nullptr);
    Step();

    // A tap on the ad itself counts as a click and leaves the panel open.
    Tap(CentreOf(visit->gameObject()));
    Step();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(closed, 0);
    // Long enough to show that time alone does not close the panel when the installed function
    // answers true.
    RunFor(3.0);
    EXPECT_EQ(closed, 0) << "at a window the panel waits for a tap";

    Tap(CentreOf(close->gameObject()));
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ServicePanels::Top(), nullptr);
    EXPECT_FALSE(view.Get()) << "the view goes with the panel";
}

TEST_F(ServicePanelCanvasTest, HeadlessPanelsAreDrawnAndCloseByThemselves) {
    auto presenter = ServicePanelCanvas::Install([] { return false; });
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit-r", {}, [&](std::shared_ptr<RewardedAd> a, const LoadAdError*) { ad = a; });
    ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
    bool closed = false;
    ad->OnAdFullScreenContentClosed += [&] { closed = true; };
    ad->Show([](const Reward&) {});
    ServicePanel* panel = ServicePanels::Top();
    ASSERT_NE(panel, nullptr);
    UI::Text* text = presenter->TextOf(*panel);
    ASSERT_NE(text, nullptr);
    // The panel is drawn in full without a window, including how long the rewarded ad has to be
    // watched.
    EXPECT_NE(text->text().find("watch 2 s"), std::string::npos) << text->text();
    Ref<GameObject> view = presenter->ViewOf(*panel);
    // Nobody taps here; running time forward is what closes the ad. The view has to be fetched
    // beforehand, while the panel still exists.
    ASSERT_TRUE(RunUntil([&] { return closed; }));
    EXPECT_FALSE(view.Get());
}

TEST_F(ServicePanelCanvasTest, TheConsentFormTakesTheTappedAnswer) {
    auto presenter = ServicePanelCanvas::Install([] { return true; });
    // Must come before the update, which works out whether consent is needed.
    Change([](ServiceSettings& s) { s.consent.required = true; });
    bool updated = false, dismissed = false;
    ConsentInformation::Update({}, [&](const FormError*) { updated = true; });
    ASSERT_TRUE(RunUntil([&] { return updated; }));
    ConsentForm::LoadAndShowConsentFormIfRequired([&](const FormError*) { dismissed = true; });
    // The form does not have to be up when the call returns, so the test waits for a panel before
    // asking for its button.
    ASSERT_TRUE(RunUntil([&] { return ServicePanels::Top() != nullptr; }));
    UI::Button* decline = presenter->ButtonOf(*ServicePanels::Top(), "decline");
    ASSERT_NE(decline, nullptr);
    Step();
    Tap(CentreOf(decline->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return dismissed; }));
    // Obtained means that an answer was given, not that it was yes; hasConsented() carries the
    // answer itself.
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(ConsentInformation::hasConsented());
}

TEST_F(ServicePanelCanvasTest, BannersAreBoxesWhereTheNetworkPlacesThemAndTakeTaps) {
    auto presenter = ServicePanelCanvas::Install([] { return true; });
    BannerView top("unit-top", AdSize::Banner, AdPosition::TopRight);
    BannerView bottom("unit-bottom", AdSize::MediumRectangle, AdPosition::BottomLeft);
    int clicks = 0;
    top.OnAdClicked += [&] { ++clicks; };
    top.LoadAd({});
    bottom.LoadAd({});
    ASSERT_TRUE(RunUntil([&] { return top.isVisible() && bottom.isVisible(); }));
    Step();
    auto boxes = presenter->bannerViews();
    ASSERT_EQ(boxes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Boxes come in the order the banners were made, top first. Corner 0 is compared with the
        // rectangle's minimum and corner 2 with its maximum, within half a unit for rounding.
        const Rect want = (i == 0 ? top : bottom).screenRect();
        const auto corners = boxes[i]->GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, want.x(), 0.5f);
        EXPECT_NEAR(corners[0].y, want.y(), 0.5f);
        EXPECT_NEAR(corners[2].x, want.xMax(), 0.5f);
        EXPECT_NEAR(corners[2].y, want.yMax(), 0.5f);
    }
    // Only the top banner has a click handler, so a count of one shows that the tap reached the
    // right banner once.
    Tap(CentreOf(boxes[0]));
    Step();
    EXPECT_EQ(clicks, 1);

    // A hidden banner loses its box just as a destroyed one does, although the BannerView itself
    // lives on.
    top.Hide();
    Step(2);
    EXPECT_EQ(presenter->bannerViews().size(), 1u);
    bottom.Destroy();
    Step(2);
    EXPECT_TRUE(presenter->bannerViews().empty());
}

TEST_F(ServicePanelCanvasTest, AResetTakesTheOverlayAwayAndTheNextPanelBringsItBack) {
    auto presenter = ServicePanelCanvas::Install([] { return true; });
    Ref<Canvas> first = presenter->canvas();
    ASSERT_TRUE(first.Get());
    // Destroys the canvas but leaves the presenter installed. No second Install follows, so the
    // next panel must make it build a new canvas by itself.
    Runtime::Reset();
    EXPECT_FALSE(first.Get());
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    ad->Show();
    ASSERT_NE(ServicePanels::Top(), nullptr);
    EXPECT_NE(presenter->ViewOf(*ServicePanels::Top()), nullptr);
}

}  // namespace
