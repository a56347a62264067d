// Tweens of interface elements: the loading bar's fill, the black fade between menu screens, canvas-group
// fades and the colour of texts.
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Applies the tween shortcuts to interface components and reads the property back at half time
// and, where the tween is left to run, at its end. The component itself is the target, so a tween
// can be killed through it and ends when its object is destroyed. Steps are 0.02 s.
class UiTweenTest : public TestWorld {};

TEST_F(UiTweenTest, FillAmountFollowsTheDefaultEase) {
    auto* bar = CreateWith<UI::Image>("loadingBar");
    bar->SetFillAmount(0.0f);
    DOFillAmount(bar, 1.0f, 1.0f);
    Step(25);
    // The expected value comes from the current default ease, so the test holds whichever curve
    // that is.
    EXPECT_NEAR(bar->fillAmount(), EaseCurve::Evaluate(DOTween::defaultEaseType(), 0.5f), 1e-4f);
    Step(25);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}

TEST_F(UiTweenTest, ImageFadeKeepsItsColourAndStopsWithIt) {
    auto* black = CreateWith<UI::Image>("BlackImage");
    black->SetColor(Color(0, 0, 0, 0));
    bool done = false;
    DOFade(black, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Step(25);
    EXPECT_NEAR(black->color().a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(black->color().r, 0.0f);
    // Stops the fade at 0.5 s; the 30 steps after it would have carried it past its end.
    EXPECT_EQ(DOTween::Kill(black), 1);
    Step(30);
    EXPECT_NEAR(black->color().a, 0.5f, 1e-4f);
    EXPECT_FALSE(done);
}

TEST_F(UiTweenTest, CanvasGroupFadeAtTimeScaleZeroWhenRealTime) {
    auto* panel = CreateWith<CanvasGroup>("panel");
    // Runs on real time, so the fade goes on although the time scale is 0.
    DOFade(panel, 0.0f, 0.2f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_NEAR(panel->alpha(), 0.5f, 1e-4f);
    Step(5);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
}

TEST_F(UiTweenTest, ColourAndAnchoredPosition) {
    GameObject* go = CreateObject("label");
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(Vector2(0, 0));
    auto* image = go->AddComponent<UI::Image>();
    image->SetColor(Color::white);
    // White and red differ in green and blue, so green shows the progress: from 1 to 0, half is
    // 0.5.
    DOColor(image, Color::red, 0.2f).SetEase(Ease::Linear);
    DOAnchorPos(rect, Vector2(100, 50), 0.2f).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(image->color().g, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    // Both tweens are halfway here, with 0.1 s left to run.
    Destroy(go);
    Step(10);  // both end quietly with their object
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

}  // namespace
