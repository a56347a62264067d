// Floating numbers: content, rise and fade, placement in a rect, presets, reuse and clearing.
#include "engine/core/Error.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::FloatingNumber;
using Engine::UI::FloatingNumberSettings;

namespace {

// The fixture registers a "Number" template that shows "+7", lives one second, fades over its last
// 0.4 s and rises 80 units. Tests spawn copies of it, move time on with RunFor and read back text,
// alpha, position and active state. A finished copy is switched off, not destroyed, so its pointer
// can still be read afterwards.
class FloatingNumberTest : public Engine::Testing::UiTest {
protected:
    // The base SetUp runs first, and the template is registered before Get looks it up by name.
    void SetUp() override {
        UiTest::SetUp();
        Engine::Templates::Register("Number", [](GameObject& root) {
            RectTransform::Ensure(&root)->SetSizeDelta({200, 40});
            auto* number = root.AddComponent<FloatingNumber>();
            GameObject* label = RectTransform::Create("Label", root.transform())->gameObject();
            number->text = label->AddComponent<Engine::UI::Text>();
            number->leftText = "+";
            number->number = 7;
            number->enableLeftText = true;
            number->enableNumber = true;
            // With these values alpha holds at 1 until 0.6 s, then falls to 0 at 1 s. The timings
            // in the tests below are worked out from them, so a change here moves their expected
            // numbers.
            number->settings.lifetime = 1.0f;
            number->settings.fadeOut = 0.4f;
            number->settings.rise = {0, 80};
        });
        templ = Engine::Templates::Get("Number")->GetComponent<FloatingNumber>();
    }
    // Fetched again for each test. The fixture does not own it and never deletes it.
    FloatingNumber* templ = nullptr;
};

}  // namespace

TEST_F(FloatingNumberTest, ShowsTheTemplatesContentANumberATextOrBoth) {
    struct Case {
        const char* what;
        // A callable, so that building the table spawns nothing; the copy is made when the loop
        // calls it. The lambdas capture by reference and must not outlive the test body.
        std::function<FloatingNumber*()> spawn;
        const char* shown;
    };
    // What the caller passes replaces the template's content instead of adding to it: 250 shows as
    // "250", not "+250", and a text alone drops the 7.
    const Case cases[] = {
        {"nothing", [&] { return FloatingNumber::Spawn(templ, {}, canvasObject->transform()); }, "+7"},
        {"a number", [&] { return FloatingNumber::Spawn(templ, {}, 250, canvasObject->transform()); }, "250"},
        {"a text", [&] { return FloatingNumber::Spawn(templ, {}, std::string("Checkpoint Collected!"), canvasObject->transform()); },
         "Checkpoint Collected!"},
        {"both", [&] { return FloatingNumber::Spawn(templ, {}, "Penalty -", 70, canvasObject->transform()); }, "Penalty -70"},
    };
    for (const Case& c : cases) {
        FloatingNumber* n = c.spawn();
        ASSERT_NE(n, nullptr) << c.what;
        EXPECT_NE(n, templ) << c.what << ": a copy";
        EXPECT_TRUE(n->gameObject()->activeInHierarchy()) << c.what;
        EXPECT_EQ(n->text->text(), c.shown) << c.what;
    }
    // Checked after all four spawns, so a spawn that wrote its content into the template would
    // show up here.
    EXPECT_EQ(templ->DisplayedText(), "+7") << "the template keeps its own content";
}

TEST_F(FloatingNumberTest, RisesFromItsPlaceInTheRectFadesAndGoesAtTheEndOfItsLife) {
    RectTransform* anchor = MakeRect("Anchor", {100, 200}, {300, 100});
    // Spawned without a parent; SetAnchoredPosition then moves it under the anchor and places it
    // there.
    FloatingNumber* n = FloatingNumber::Spawn(templ, {}, 5);
    n->SetAnchoredPosition(anchor, {10, -20});
    auto* rect = n->GetComponent<RectTransform>();
    EXPECT_EQ(rect->transform()->parent(), anchor->transform());
    EXPECT_TRUE(rect->anchoredPosition() == Vector2(10, -20));

    RunFor(0.3);
    EXPECT_FLOAT_EQ(n->Alpha(), 1.0f) << "no fade before the last 0.4 s";
    // The height is kept for comparison with a later one. The test asks that the number keeps
    // climbing, not that it climbs at an even speed.
    const float y03 = rect->anchoredPosition().y;
    EXPECT_GT(y03, -20.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);
    RunFor(0.5);  // 0.8 s: half-way through the fade
    // At 0.8 s there is 0.2 s left of a 0.4 s fade, hence 0.5. The tolerance of 0.03 equals 12 ms
    // of fading.
    EXPECT_NEAR(n->Alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(n->text->color().a, 0.5f, 0.03f);
    EXPECT_GT(rect->anchoredPosition().y, y03);
    // Brings the total to 1.02 s, just past the lifetime.
    RunFor(0.22);
    EXPECT_FALSE(n->gameObject()->activeSelf()) << "gone after a second";
    // It started at -20 and rose 80, which gives 60.
    EXPECT_NEAR(rect->anchoredPosition().y, 60.0f, 0.5f) << "risen its 80 units";

    // The next spawn of the template reuses the finished copy, with the template's content again.
    FloatingNumber* again = FloatingNumber::Spawn(templ, {}, canvasObject->transform());
    // The same pointer comes back, so everything the last life changed has to be reset: the text
    // "5", the faded alpha and the label's colour.
    EXPECT_EQ(again, n);
    EXPECT_EQ(again->text->text(), "+7");
    EXPECT_FLOAT_EQ(again->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(again->text->color().a, 1.0f);
}

// ApplySettings acts on a number already in flight: look changes at once and the lifetime counts
// from the call.
TEST_F(FloatingNumberTest, APresetReplacesTheMotionAndLook) {
    FloatingNumber* n = FloatingNumber::Spawn(templ, {}, 3, canvasObject->transform());
    FloatingNumberSettings preset;
    preset.lifetime = 0.2f;
    preset.fadeOut = 0.1f;
    preset.scale = 1.5f;
    preset.color = Engine::Color::red;
    RunFor(0.1);
    n->ApplySettings(preset);
    EXPECT_TRUE(n->text->color() == Engine::Color::red);
    EXPECT_FLOAT_EQ(n->transform()->localScale().x, 1.5f);
    // This is 0.26 s after the spawn but 0.16 s after the preset. Had the age carried over, the
    // 0.2 s life would be over by now; the next 0.06 s takes it to 0.22 s and ends it.
    RunFor(0.16);
    EXPECT_TRUE(n->gameObject()->activeSelf()) << "its life started again with the preset";
    RunFor(0.06);
    EXPECT_FALSE(n->gameObject()->activeSelf());
}

TEST_F(FloatingNumberTest, GameTimeNumbersWaitWhilePausedRealTimeOnesDoNot) {
    FloatingNumber* game = FloatingNumber::Spawn(templ, {}, 1, canvasObject->transform());
    FloatingNumber* real = FloatingNumber::Spawn(templ, {}, 2, canvasObject->transform());
    // Starts from the number's own settings, so the clock is the one thing that differs between
    // the two.
    FloatingNumberSettings s = real->settings;
    s.unscaledTime = true;
    real->ApplySettings(s);
    Engine::Time::SetTimeScale(0);
    // Longer than the one-second life, so a number whose clock runs must be gone.
    RunFor(1.5);
    EXPECT_TRUE(game->gameObject()->activeSelf());
    EXPECT_FALSE(real->gameObject()->activeSelf());
    // The scale is global, so it is put back for whatever runs next. The EXPECT checks above do
    // not leave the test when they fail, so this line is still reached.
    Engine::Time::SetTimeScale(1);
}

TEST_F(FloatingNumberTest, DeactivateAllClearsOneKindUnderTheParent) {
    GameObject* effects = RectTransform::Create("Effects", canvasObject)->gameObject();
    RectTransform* anchor = MakeRect("Anchor", {}, {100, 100}, effects->GetComponent<RectTransform>());
    FloatingNumber* a = FloatingNumber::Spawn(templ, {}, 1, effects->transform());
    FloatingNumber* b = FloatingNumber::Spawn(templ, {}, 2);
    // This puts b two levels below effects, so the clearing has to search the whole subtree and
    // not just direct children.
    b->SetAnchoredPosition(anchor, {});
    FloatingNumber* world = FloatingNumber::Spawn(templ, {}, 3, effects->transform());
    // The other copies keep the kind they were spawned with, which the count of 2 below shows to
    // be Interface.
    world->kind = FloatingNumber::Kind::World;
    FloatingNumber* elsewhere = FloatingNumber::Spawn(templ, {}, 4, canvasObject->transform());

    EXPECT_EQ(FloatingNumber::DeactivateAll(effects->transform(), FloatingNumber::Kind::Interface), 2);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "in a rect under the parent";
    EXPECT_TRUE(world->gameObject()->activeSelf()) << "another kind";
    EXPECT_TRUE(elsewhere->gameObject()->activeSelf()) << "not under the parent";
    // A null parent clears nothing. It does not mean "everywhere": elsewhere is still active and
    // of this kind, yet the result is 0.
    EXPECT_EQ(FloatingNumber::DeactivateAll(nullptr, FloatingNumber::Kind::Interface), 0);
}

// Both the overload with a number and the one without must throw instead of returning null.
TEST_F(FloatingNumberTest, AMissingTemplateIsANullReferenceError) {
    EXPECT_THROW(FloatingNumber::Spawn(nullptr, {}, 5), Engine::NullReferenceError);
    EXPECT_THROW(FloatingNumber::Spawn(nullptr, {}), Engine::NullReferenceError);
}
