// The danger panel: shown once with its first message, pulsing; without an image it is reported once and shown
// still.
#include "game/interface/hud/DangerIndicator.h"
#include "tests/game/interface/SoundWorld.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::Testing::LogCapture;
using Game::UI::DangerIndicator;

namespace {

// Drives the danger panel through simulated time and judges it by its text, its active flag and
// the alpha of its image. One helper builds the panel with or without an image, and the tests then
// activate the indicator, run time forward and look at what is left. With an image the alpha has
// to fall and rise again in about two seconds. Without one the panel must still appear, with one
// error in the log.
class DangerIndicatorTest : public SoundTesting::SoundWorld {
protected:
    // The indicator's object stays inactive until its panel and text are assigned, so it first
    // becomes active with both in place. The panel also starts inactive, which means a later
    // active flag comes from Activate.
    DangerIndicator* Make(bool withImage) {
        Engine::GameObject* panel = Engine::RectTransform::Create("DangerPanel")->gameObject();
        if (withImage) panel->AddComponent<Engine::UI::Image>();
        panel->SetActive(false);
        Engine::GameObject* object = CreateObject("Danger");
        object->SetActive(false);
        auto* danger = object->AddComponent<DangerIndicator>();
        danger->Panel = panel;
        danger->Text = CreateWith<Engine::UI::Text>("DangerText");
        object->SetActive(true);
        return danger;
    }
};

TEST_F(DangerIndicatorTest, ASecondMessageWhileShownKeepsTheFirstAndThePanelPulses) {
    auto* danger = Make(true);
    danger->Activate("You are drowning.");
    danger->Activate("You are burning.");
    EXPECT_EQ(danger->Text->text(), "You are drowning.");
    EXPECT_TRUE(danger->Panel->activeSelf());
    auto* image = danger->Panel->GetComponent<Engine::UI::Image>();
    Step();
    RunFor(0.5);
    const float half = image->canvasRenderer().GetAlpha();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    // The alpha is now sampled about 1.1 s after activation, near the low end, and the next sample
    // comes a further second on, near the high end.
    RunFor(0.6);
    EXPECT_LE(image->canvasRenderer().GetAlpha(), 0.15f) << "down in about a second";
    RunFor(1.0);
    EXPECT_GE(image->canvasRenderer().GetAlpha(), 0.85f) << "and up again";
    danger->Deactivate();
    EXPECT_FALSE(danger->Panel->activeSelf());
    EXPECT_FALSE(danger->IsActive);
}

// Found failing on its first pulse: a panel without an image.
TEST_F(DangerIndicatorTest, APanelWithoutAnImageIsReportedOnceAndShownWithoutPulsing) {
    LogCapture log;
    auto* danger = Make(false);
    danger->Activate("You are drowning.");
    // Three seconds cover more than one full pulse, so a report repeated per frame or per pulse
    // would push the count above 1.
    RunFor(3.0);
    EXPECT_EQ(log.Count("Set panel for danger indicator", Engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 1);
    EXPECT_TRUE(danger->Panel->activeSelf());
}

}  // namespace
