// The tooltip opens beside its rectangle, corner to corner toward the screen centre, and hides after its
// seconds of real time (also over a paused game); a new one moves it and restarts the time.
#include "game/interface/hud/UIDescriptor.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::UI::UIDescriptor;

namespace {

// Shows tips through a UIDescriptor and checks where it lands and how long its container stays
// active. Make builds the descriptor with a hidden box inside it, and ShowInfo moves the whole
// descriptor to the given rectangle and activates the box. The corner tests run one placement per
// screen quarter, while the timing test shares the same setup with the time scale at 0.
class UIDescriptorTest : public Engine::Testing::UiTest {
protected:
    // The box is a child of the descriptor and starts inactive, so its active state alone tells
    // whether a tip is showing, and moving the descriptor takes it along.
    UIDescriptor* Make() {
        Engine::RectTransform* rect = MakeRect("Descriptor", Engine::Vector2(0, 0), Engine::Vector2(200, 80));
        auto* descriptor = rect->gameObject()->AddComponent<UIDescriptor>();
        Engine::RectTransform* box = MakeRect("Box", Engine::Vector2(0, 0), Engine::Vector2(200, 80), rect);
        box->gameObject()->SetActive(false);
        descriptor->Container = box->gameObject();
        descriptor->DescriptionText = box->gameObject()->AddComponent<Engine::UI::Text>();
        return descriptor;
    }
    // The descriptor's centre on the screen.
    static Engine::Vector2 At(const UIDescriptor* d) {
        const Engine::Vector3 p = d->transform()->position();
        return Engine::Vector2(p.x, p.y);
    }
};

// One screen quarter per value. The offset points from the button toward the centre, so its signs
// are opposite to those of the button's position.
struct Corner {
    const char* name;
    Engine::Vector2 button;  // anchored position of a 60 × 40 button (the screen is 800 × 600)
    Engine::Vector2 offset;  // where the tooltip's centre lands from the button's
};

class UIDescriptorCorners : public UIDescriptorTest, public ::testing::WithParamInterface<Corner> {};

TEST_P(UIDescriptorCorners, OpensTowardTheScreenCentre) {
    UIDescriptor* descriptor = Make();
    Engine::RectTransform* button = MakeRect("PowerUp", GetParam().button, Engine::Vector2(60, 40));
    descriptor->ShowInfo(button, "Double damage", 3.0f);
    EXPECT_TRUE(descriptor->Container->activeSelf());
    EXPECT_EQ(descriptor->DescriptionText->text(), "Double damage");
    // The descriptor is reparented under the button, so its position has to be compared in screen
    // space and not as an anchored position.
    EXPECT_EQ(descriptor->transform()->parent(), button->transform());
    // For LowerRight, (300, −250) + (−130, 60) = (170, −190). The tooltip's right edge is then 170
    // + 100 = 270, the button's left edge 300 − 30, and its bottom −190 − 40 = −230, the button's
    // top: the corners touch.
    const Engine::Vector2 expected = Screen(GetParam().button) + GetParam().offset;
    EXPECT_NEAR(At(descriptor).x, expected.x, 0.01f);
    EXPECT_NEAR(At(descriptor).y, expected.y, 0.01f);
}

// Half widths 100 + 30, half heights 40 + 20.
INSTANTIATE_TEST_SUITE_P(Quarters, UIDescriptorCorners,
                         ::testing::Values(Corner{"LowerRight", {300, -250}, {-130, 60}},
                                           Corner{"LowerLeft", {-300, -250}, {130, 60}},
                                           Corner{"UpperRight", {300, 250}, {-130, -60}},
                                           Corner{"UpperLeft", {-300, 250}, {130, -60}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIDescriptorTest, HidesAfterItsRealSecondsAndANewTipRestartsTheTime) {
    UIDescriptor* descriptor = Make();
    EXPECT_EQ(UIDescriptor::Instance(), descriptor);
    Engine::RectTransform* first = MakeRect("Shield", Engine::Vector2(-300, -250), Engine::Vector2(60, 40));
    Engine::RectTransform* second = MakeRect("Speed", Engine::Vector2(-200, -250), Engine::Vector2(60, 40));
    // Scaled time stands still from here on, so a timer that ran on game time would never hide the
    // tip.
    Engine::Time::SetTimeScale(0.0f);
    descriptor->ShowInfo(first, "Shield", 3.0f);
    RunFor(2.0);
    // Shown at 2 s, the second tip is due to hide at 5 s. The check at 4 s lies after the first
    // tip's end at 3 s, and the last one at 5.1 s lies just after the second's.
    descriptor->ShowInfo(second, "Speed", 3.0f);
    RunFor(2.0);
    EXPECT_TRUE(descriptor->Container->activeSelf()) << "the first tip's time was stopped";
    RunFor(1.1);
    EXPECT_FALSE(descriptor->Container->activeSelf()) << "real time runs while paused";
    // Puts normal time back before the remaining checks.
    Engine::Time::SetTimeScale(1.0f);

    descriptor->ShowInfo(first, "Shield", 3.0f);
    descriptor->HideInfo();
    EXPECT_FALSE(descriptor->Container->activeSelf());
    // Without a rectangle there is no place to open, so the call must leave the container hidden.
    descriptor->ShowInfo(nullptr, "Nothing to stand beside", 3.0f);
    EXPECT_FALSE(descriptor->Container->activeSelf());
}

}  // namespace
