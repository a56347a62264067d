// The dial follows its scroller: 0 … 1 turns it from minRotation to maxRotation about z.
#include "game/interface/ScrollbarRotation.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

using Game::UI::ScrollbarRotation;

namespace {

// Connects ScrollbarRotation drivers to a real scrollbar and compares the turned object's rotation
// with the expected angle. Each driver gets one Step with its fields set before the bar moves. The
// checks then follow SetValue with no further frame, so the turn has to happen within that call.
class ScrollbarRotationTest : public Engine::Testing::UiTest {};

TEST_F(ScrollbarRotationTest, TheScrollerTurnsTheDialThroughItsRange) {
    auto* bar = MakeRect("Scroller", Engine::Vector2(0, 0), Engine::Vector2(300, 20))
                    ->gameObject()->AddComponent<Engine::UI::Scrollbar>();
    Engine::GameObject* dial = CreateObject("Dial");
    auto* rotation = CreateWith<ScrollbarRotation>("DialDriver");
    rotation->objectToRotate = dial;
    rotation->scrollbar = bar;
    Step();
    const auto z = [dial] { return dial->transform()->rotation(); };
    bar->SetValue(0.25f);
    // The range is left at its default here, a full turn: 0.25 × 360 = 90 degrees.
    EXPECT_LT(Engine::Quaternion::Angle(z(), Engine::Quaternion::Euler(0, 0, 90)), 0.01f);
    bar->SetValue(1.0f);
    // 360 degrees is the same orientation as none, so the angle between the rotations is compared
    // and not the raw components.
    EXPECT_LT(Engine::Quaternion::Angle(z(), Engine::Quaternion::identity), 0.01f) << "a full circle";

    Engine::GameObject* needle = CreateObject("Needle");
    auto* narrow = CreateWith<ScrollbarRotation>("NeedleDriver");
    narrow->objectToRotate = needle;
    narrow->scrollbar = bar;
    narrow->minRotation = -45.0f;
    narrow->maxRotation = 45.0f;
    Step();
    // Halfway from −45 to 45 is 0. The bar stood at 1 before, so this is a real change of value.
    bar->SetValue(0.5f);
    EXPECT_LT(Engine::Quaternion::Angle(needle->transform()->rotation(), Engine::Quaternion::identity), 0.01f);
    bar->SetValue(0.0f);
    EXPECT_LT(Engine::Quaternion::Angle(needle->transform()->rotation(), Engine::Quaternion::Euler(0, 0, -45)), 0.01f);
}

}  // namespace
