// A selectable element grows to its selected scale over ScaleTime seconds and back; a reversal mid-way turns
// from where it stands; a state chosen before creation wins over the started status.
#include "game/interface/ScalableElement.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using Game::UI::ScalableElement;

namespace {

// Drives a ScalableElement through the test world's clock and reads the x of its local scale to
// see how far it has got. Make builds an element with known scales, the tests choose a state with
// SetSelectStatus, and Step or RunFor lets the scale move. With x going from 1.0 to 1.5 in 0.5 s,
// the scale changes by 1 per second, so times and expected scales can be compared directly.
class ScalableElementTest : public Engine::Testing::TestWorld {
protected:
    // The object is inactive while its fields are filled in, so activation already sees the
    // started status and scales. Passing active as false leaves it that way, for a test that acts
    // before activation.
    ScalableElement* Make(bool started, bool active = true) {
        Engine::GameObject* object = CreateObject("ModeButton");
        object->SetActive(false);
        auto* element = object->AddComponent<ScalableElement>();
        element->m_StartedSelectStatus = started;
        element->m_UnselecredScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
        element->m_SelectedScale = Engine::Vector3(1.5f, 1.2f, 1.0f);
        element->ScaleTime = 0.5f;
        object->SetActive(active);
        return element;
    }
    static float X(const ScalableElement* e) { return e->transform()->localScale().x; }
};

TEST_F(ScalableElementTest, GrowsOverScaleTimeAndLandsExactly) {
    ScalableElement* element = Make(false);
    EXPECT_FLOAT_EQ(X(element), 1.0f);
    element->SetSelectStatus(true);
    // Repeating the state already chosen must neither restart the growth nor speed it up.
    element->SetSelectStatus(true);
    // 0.26 of 0.5 s is 52 % of the way: 1 + 0.52 × 0.5 = 1.26. The tolerance of 0.03 allows for
    // 0.03 s of frame rounding.
    RunFor(0.26);
    EXPECT_NEAR(X(element), 1.26f, 0.03f) << "half way after half the time";
    // The total of 0.56 s is past ScaleTime, so the scale must equal the target with no overshoot.
    RunFor(0.3);
    EXPECT_EQ(element->transform()->localScale(), Engine::Vector3(1.5f, 1.2f, 1.0f));
    EXPECT_FALSE(element->scaleChanging);
}

TEST_F(ScalableElementTest, AReversalTurnsBackFromTheCurrentScale) {
    ScalableElement* element = Make(false);
    element->SetSelectStatus(true);
    RunFor(0.2);
    const float reached = X(element);
    // About 1.2 is expected after 0.2 s; the check makes sure there is real growth to turn back
    // from.
    ASSERT_GT(reached, 1.1f);
    element->SetSelectStatus(false);
    Step();
    EXPECT_LT(X(element), reached);
    EXPECT_GT(X(element), 1.0f) << "no jump to either end";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(X(element), 1.0f);
}

TEST_F(ScalableElementTest, TheStartedStatusAppliesUnlessAStateWasChosenBeforeCreation) {
    EXPECT_FLOAT_EQ(X(Make(true)), 1.5f);
    ScalableElement* chosen = Make(true, false);
    chosen->SetSelectStatus(false);
    chosen->gameObject()->SetActive(true);
    EXPECT_FALSE(chosen->SelectStatus());
    EXPECT_FLOAT_EQ(X(chosen), 1.0f);
}

}  // namespace
