// The stat displays: the bar's slider, fill colour and blink (held back while hidden), the number label, their
// failures when a widget is missing, the timed redraw, and the icon list the shop reads.
#include "game/hero/damage/CharacterStat.h"
#include "game/hero/StatBar.h"
#include "game/hero/StatIconList.h"
#include "game/hero/StatText.h"
#include "game/hero/StatsList.h"

#include "tests/game/hero/damage/StatTestDisplay.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"

#include <boost/describe/enum_to_string.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using Engine::GameObject;
using Engine::Testing::LogCapture;
using Game::Character::Stats::CharacterStat;
using Game::Character::Stats::StatBar;
using Game::Character::Stats::StatIcon;
using Game::Character::Stats::StatIconList;
using Game::Character::Stats::StatsList;
using Game::Character::Stats::StatText;

// Builds stat displays in a small test world and checks what reaches the slider, image, label,
// animator and log. A display is driven either through a CharacterStat whose StatDisplay points at
// it or by calling its own methods. MakeBar keeps the object inactive while the caller sets
// fields, adds components or removes them, so the bar first wakes with that setup in place. Tests
// that provoke a missing widget need this order, and their LogCapture must exist before the call
// that logs.
class StatDisplayTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        canvas = Engine::UI::DefaultControls::CreateCanvas();
    }

    // A slider bar whose fields are set before it wakes.
    template <typename Configure>
    StatBar* MakeBar(Configure configure, bool withSlider = true) {
        GameObject* go = withSlider
                             ? Engine::UI::DefaultControls::CreateSlider(Engine::UI::DefaultControls::StandardResources(),
                                                                         canvas->transform())
                             : CreateObject("Bar", canvas);
        // Adding a component to an active object would wake it at once, before configure has run.
        // Deactivating first moves the wake-up to SetActive(true) below.
        go->SetActive(false);
        auto* bar = go->AddComponent<StatBar>();
        // The object is passed along with the bar so a test can also change what the bar finds
        // when it wakes, such as an overlay child or a slider without a fill area.
        configure(*bar, *go);
        go->SetActive(true);
        return bar;
    }

    // The blink overlay: an image with an animator whose controller has the "Blink" trigger.
    static Engine::Animator* AddOverlay(GameObject& bar, bool withImage = true) {
        GameObject* overlay = GameObject::Create("Blink", bar.transform());
        if (withImage) overlay->AddComponent<Engine::UI::Image>();
        auto controller = std::make_shared<Engine::AnimatorController>("BarBlink");
        controller->AddParameter("Blink", Engine::AnimatorControllerParameterType::Trigger);
        // The only state has no transition out of it, so nothing consumes the trigger. Once set it
        // stays readable through GetBool until a test resets it.
        controller->AddLayer("Base Layer").AddState("Idle");
        auto* animator = overlay->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    GameObject* canvas = nullptr;
};

TEST_F(StatDisplayTest, TheBarShowsTheFractionScaledByItsFillAmount) {
    StatBar* bar = MakeBar([](StatBar& b, GameObject&) { b.fillAmountPercent = 0.8f; });
    CharacterStat stat("Health", 200);
    stat.StatDisplay = bar;
    // 50 of 200 gives dx = 0.25, and the slider gets 0.25 * 0.8 = 0.2.
    stat.Setup(50, 200);
    EXPECT_FLOAT_EQ(bar->dx, 0.25f);
    EXPECT_FLOAT_EQ(bar->Slider()->value(), 0.2f);
    // 50 + 500 is far above 200, yet the slider stops at 1 * 0.8, so the fraction never passes a
    // full bar here.
    stat.Change(500);
    EXPECT_FLOAT_EQ(bar->Slider()->value(), 0.8f) << "a full stat shows fillAmountPercent";
    bar->max = 0;  // no division by zero reaches the slider
    // With max at 0 the fraction would be 0 / 0, which is NaN in floating point. The slider must
    // read a plain 0 instead.
    bar->SetCurrent(0);
    EXPECT_FLOAT_EQ(bar->Slider()->value(), 0.0f);
}

TEST_F(StatDisplayTest, TheBarColoursItsFillOrSaysWhyItCannot) {
    const Engine::Color red(1, 0, 0, 1);
    StatBar* bar = MakeBar([&](StatBar& b, GameObject&) {
        b.DoSetColor = true;
        b.BarColor = red;
    });
    // The test never assigns fillImage. The bar has to find it through the slider while waking,
    // and colour it in the same go.
    ASSERT_NE(bar->fillImage.Get(), nullptr);
    EXPECT_EQ(bar->fillImage->color(), red);

    LogCapture log;
    MakeBar([](StatBar& b, GameObject& go) {
        b.DoSetColor = true;
        go.AddComponent<Engine::UI::Slider>();  // a slider without a fill area
    }, false);
    EXPECT_TRUE(log.Contains("Can't set the color because fillRect is null", Engine::LogLevel::Error));

    log.Clear();
    MakeBar([](StatBar& b, GameObject& go) {
        b.DoSetColor = true;
        // DestroyImmediate removes the image before the bar wakes, while a deferred destroy would
        // still let the bar find it. The fill rect itself stays, which separates this failure from
        // the one above.
        Engine::DestroyImmediate(go.GetComponent<Engine::UI::Slider>()->fillRect()->GetComponent<Engine::UI::Image>());
    });
    EXPECT_TRUE(log.Contains("Can't set the color because can't find Image", Engine::LogLevel::Error));
}

TEST_F(StatDisplayTest, ABarWithoutItsSliderOrATextWithoutItsLabelLogsOnceAndSwitchesOff) {
    LogCapture log;
    StatBar* bar = MakeBar([](StatBar&, GameObject&) {}, false);
    CharacterStat health("Health", 100);
    health.Current = 100;
    health.StatDisplay = bar;
    health.Change(-10);
    EXPECT_EQ(log.Count("Can't find Slider", Engine::LogLevel::Error), 1);
    EXPECT_FALSE(bar->enabled());
    // The stat still points at the disabled bar, so this second change shows that the display
    // stays silent while the value moves from 90 to 80.
    health.Change(-10);
    EXPECT_EQ(log.Count("Can't find Slider"), 1) << "a bar that switched itself off stays quiet";
    EXPECT_FLOAT_EQ(health.Current, 80) << "the stat itself goes on";

    auto* text = CreateWith<StatText>("Label");
    CharacterStat money("Money", 100);
    money.StatDisplay = text;
    money.Change(5);
    EXPECT_EQ(log.Count("Can't find Text", Engine::LogLevel::Error), 1);
    EXPECT_FALSE(text->enabled());
}

TEST_F(StatDisplayTest, TheTextShowsWholeNumbersRoundedHalfAway) {
    GameObject* go = Engine::UI::DefaultControls::CreateText(Engine::UI::DefaultControls::StandardResources(),
                                                              canvas->transform());
    auto* text = go->AddComponent<StatText>();
    struct Case {
        float value;
        const char* shown;
    };
    // 12.5 tells the rounding rule apart: rounding half to even would give 12, half away from zero
    // gives 13. 150 is shown as 100, so the value is also capped before it is written.
    for (const Case& c : {Case{12.4f, "12"}, Case{12.5f, "13"}, Case{0.0f, "0"}, Case{99.6f, "100"}, Case{150.0f, "100"}}) {
        text->SetCurrent(c.value);
        EXPECT_EQ(text->Text()->text(), c.shown) << c.value;
    }
}

TEST_F(StatDisplayTest, ABlinkAskedForWhileHiddenPlaysOnceWhenShown) {
    Engine::Animator* animator = nullptr;
    StatBar* bar = MakeBar([&](StatBar& b, GameObject& go) {
        // The overlay takes its tint from BarColor, with the alpha set to 0.
        b.DoSetColor = true;
        b.BarColor = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        animator = AddOverlay(go);
    });
    ASSERT_NE(bar->blinkingImage.Get(), nullptr) << "found on the animator's object";
    CharacterStat stat("Stamina", 100);
    stat.Current = 50;
    stat.StatDisplay = bar;

    // A loss is what asks for the blink; the trigger is set within this call, without a step.
    stat.Change(-5);
    EXPECT_TRUE(animator->GetBool("Blink"));
    EXPECT_EQ(bar->blinkingImage->color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.0f)) << "the colour without its alpha";
    // Cleared by hand, otherwise the checks below would see this first blink and not a new one.
    animator->ResetTrigger("Blink");

    bar->gameObject()->SetActive(false);
    stat.Change(-5);
    // Two losses while hidden leave a single delayedBlink flag, so they merge into one blink and
    // are not queued.
    stat.Change(-5);
    EXPECT_TRUE(bar->delayedBlink);
    EXPECT_FALSE(animator->GetBool("Blink"));
    bar->gameObject()->SetActive(true);
    // The held-back blink is checked after a step of the player loop, and playing it also clears
    // the flag.
    Step();
    EXPECT_TRUE(animator->GetBool("Blink")) << "held back, played on show";
    EXPECT_FALSE(bar->delayedBlink);
    animator->ResetTrigger("Blink");
    bar->gameObject()->SetActive(false);
    // Hiding and showing again without a new loss must not replay the blink, which it would if the
    // flag had survived.
    bar->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(animator->GetBool("Blink")) << "only once";

    bar->BlinkRed();
    EXPECT_EQ(bar->blinkingImage->color(), Engine::Color(1, 0, 0, 0));
}

TEST_F(StatDisplayTest, AnOverlayWithoutAnImageIsReportedAndNeverBlinks) {
    LogCapture log;
    Engine::Animator* animator = nullptr;
    StatBar* bar = MakeBar([&](StatBar&, GameObject& go) { animator = AddOverlay(go, false); });
    EXPECT_TRUE(log.Contains("Can't find blinkingImage", Engine::LogLevel::Error));
    // Called directly, without a stat. A missing image must stop the blink even though the
    // animator and its trigger exist.
    bar->OnChanged(-1);
    EXPECT_FALSE(animator->GetBool("Blink"));
}

TEST_F(StatDisplayTest, ATimedDisplayRedrawsEveryPeriodAfterTheFirst) {
    GameObject* go = CreateObject("Timed");
    go->SetActive(false);
    auto* display = go->AddComponent<HeroTest::RecordingDisplay>();
    // Both timer fields are set while the object is inactive, so the timer starts with the rate of
    // 0.5 s.
    display->DoSlowUpdate = true;
    display->SlowUpdateRate = 0.5f;
    go->SetActive(true);
    RunFor(0.4);
    EXPECT_EQ(display->draws, 0);
    RunFor(0.7);  // 1.1 s in all
    // Draws fall at about 0.5 s and 1.0 s, which makes two by 1.1 s. A draw on waking would
    // already have failed the check at 0.4 s.
    EXPECT_EQ(display->draws, 2);
}

TEST_F(StatDisplayTest, TheIconListGivesTheFirstEntryOfAStatOrAnEmptyOne) {
    StatIconList list;
    list.m_Details = {StatIcon{nullptr, StatsList::CarHealth, "Armour"}, StatIcon{nullptr, StatsList::DrivingMaxSpeed, "Speed"},
                      StatIcon{nullptr, StatsList::CarHealth, "Second"}};
    // CarHealth is listed twice, and the later entry "Second" must not hide the earlier one.
    EXPECT_EQ(list.GetDefinition(StatsList::CarHealth).ShowedName(), "Armour");
    EXPECT_EQ(list.GetDefinition(StatsList::DrivingMaxSpeed).ShowedName(), "Speed");
    const StatIcon missing = list.GetDefinition(StatsList::CarAcceleration);
    EXPECT_EQ(missing.Icon(), nullptr);
    // The empty entry carries Health, which is a real stat, so a caller cannot recognise a miss by
    // StatType alone. The null icon and the empty name are what mark it.
    EXPECT_EQ(missing.StatType(), StatsList::Health);
    EXPECT_TRUE(missing.ShowedName().empty());
    EXPECT_EQ(list.Count(), 3);
    // Three entries have the indexes 0 to 2, so 3 is the first one out of range and must throw,
    // not read past the end.
    EXPECT_THROW(list[3], std::out_of_range);
}

TEST(StatsListTest, TheValuesJumpFromCarHealthToThePickupChances) {
    // The names are profile keys and the values stored data: both must stay as they are.
    struct Case {
        StatsList stat;
        int value;
        const char* name;
    };
    // The rows pin both ends of the gap: 21 is followed by 50. Inserting an enumerator without an
    // explicit value ahead of these would shift the numbers and fail here.
    for (const Case& c : {Case{StatsList::none, -1, "none"}, Case{StatsList::Health, 0, "Health"},
                          Case{StatsList::SpecialStat3, 20, "SpecialStat3"}, Case{StatsList::CarHealth, 21, "CarHealth"},
                          Case{StatsList::HealthPickupChance, 50, "HealthPickupChance"},
                          Case{StatsList::BodyArmorPickupChance, 51, "BodyArmorPickupChance"}}) {
        EXPECT_EQ(static_cast<int>(c.stat), c.value) << c.name;
        EXPECT_STREQ(boost::describe::enum_to_string(c.stat, ""), c.name);
    }
}
