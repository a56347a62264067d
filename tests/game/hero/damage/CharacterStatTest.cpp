// CharacterStat: the clamped changes and what the display hears of them, the unclamped set-up, and the
// regeneration step with its cached amount and display refresh countdown.
#include "game/hero/damage/CharacterStat.h"

#include "tests/game/hero/damage/StatTestDisplay.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using Game::Character::Stats::CharacterStat;
using HeroTest::RecordingDisplay;

// Holds no state of its own: each test builds its stat on the stack and hangs a recording display
// on it, so draws and reported amounts are counted from zero.
class CharacterStatTest : public Engine::Testing::TestWorld {
protected:
    // Writes the display's max directly rather than through its Setup, so attaching causes no
    // draw. That max is separate from the stat's own: a stat with a maximum of -5 still gets a
    // display that goes up to 100.
    RecordingDisplay* Display(CharacterStat& stat, float max = 100.0f) {
        auto* display = CreateWith<RecordingDisplay>("Display");
        display->max = max;
        stat.StatDisplay = display;
        return display;
    }
};

TEST_F(CharacterStatTest, ChangesClampAndTheDisplayHearsTheRequestedAmount) {
    enum class Op { Change, SetAmount, Set };
    struct Case {
        Op op;
        float max, current, amount, expected;
    };
    // The sums pass both limits: 20 - 30 = -10 is stored as 0, and 80 + 50 = 130 as 100. With a
    // maximum of -5 the two limits contradict each other and the lower one wins, so the result is
    // 0 and not -5.
    const Case cases[] = {
        {Op::Change, 100, 20, -30, 0},     {Op::Change, 100, 80, 50, 100},   {Op::SetAmount, 100, 20, -30, 0},
        {Op::SetAmount, 100, 80, 50, 100}, {Op::Set, 100, 10, 130, 100},     {Op::Set, 100, 10, -4, 0},
        {Op::Change, -5, 0, 3, 0},         {Op::Change, -5, 0, -10, 0},      {Op::SetAmount, -5, 0, 2, 0},
        {Op::Set, -5, 0, 3, 0},            {Op::Change, 100, 30, 25, 55},
    };
    for (const Case& c : cases) {
        CharacterStat stat("Health", c.max);
        // Direct assignment skips the clamp and the display, which leaves the call under test as
        // the only possible source of a draw.
        stat.Current = c.current;
        RecordingDisplay* display = Display(stat);
        switch (c.op) {
            case Op::Change: stat.Change(c.amount); break;
            case Op::SetAmount: stat.SetAmount(c.amount); break;
            case Op::Set: stat.Set(c.amount); break;
        }
        const std::string what = std::to_string(static_cast<int>(c.op)) + " " + std::to_string(c.amount) + " on " +
                                 std::to_string(c.current) + " of " + std::to_string(c.max);
        EXPECT_FLOAT_EQ(stat.Current, c.expected) << what;
        // One draw is due even when the value stays put, as for -10 on 0 of -5.
        EXPECT_EQ(display->draws, 1) << what;
        // Only Change tells the display, and with the amount asked for, not the clamped difference.
        const std::vector<float> told = c.op == Op::Change ? std::vector<float>{c.amount} : std::vector<float>{};
        // For 50 on 80 of 100 the display hears 50, although only 20 of it fitted.
        EXPECT_EQ(display->changes, told) << what;
    }
}

TEST_F(CharacterStatTest, SetupStoresTheCurrentAmountUnclampedAndKeepsAPositiveMaximum) {
    CharacterStat stat("Health", 100);
    stat.Current = 40;
    RecordingDisplay* display = Display(stat);
    // The current amount comes first and the maximum second.
    stat.Setup(150, 0);
    EXPECT_FLOAT_EQ(stat.Max, 100) << "a maximum of 0 is no maximum";
    EXPECT_FLOAT_EQ(stat.Current, 150) << "unclamped";
    EXPECT_FLOAT_EQ(display->current, 100) << "the display clamps to its own max";
    EXPECT_FLOAT_EQ(display->max, 100);

    stat.Setup(30, 250);
    EXPECT_FLOAT_EQ(stat.Max, 250);
    EXPECT_FLOAT_EQ(display->max, 250) << "only Setup hands the maximum to the display";
    // Without arguments the stat is filled: Current goes from 30 to the maximum of 250.
    stat.Setup();
    EXPECT_FLOAT_EQ(stat.Current, 250);
    // Three Setup calls have moved the amount by now, and none of them counts as a change.
    EXPECT_TRUE(display->changes.empty());
}

TEST_F(CharacterStatTest, ADisplayWithoutAPositiveMaxShowsTheRawAmount) {
    CharacterStat stat("Fuel", 100);
    RecordingDisplay* display = Display(stat, 0.0f);
    stat.Current = -7;  // regeneration may leave a negative amount
    // Pushes the raw amount to the display and causes the single draw counted further down.
    stat.SlowUpdate();
    EXPECT_FLOAT_EQ(display->current, -7);
    display->SetMax(0);
    EXPECT_FLOAT_EQ(display->max, 0) << "SetMax ignores 0";
    display->SetMax(-3);
    EXPECT_FLOAT_EQ(display->max, 0);
    display->SetMax(40);
    EXPECT_FLOAT_EQ(display->max, 40);
    EXPECT_EQ(display->draws, 1) << "SetMax does not redraw";
    // The display's Setup takes the maximum first, the reverse of the stat's. The 0 is ignored, so
    // the maximum stays 40 and the 90 is cut to it.
    display->Setup(0, 90);
    EXPECT_FLOAT_EQ(display->max, 40);
    EXPECT_FLOAT_EQ(display->current, 40);
}

TEST_F(CharacterStatTest, RegenerationAddsOneCachedStepAndOvershootsByLessThanAStep) {
    // A rate of 5 per second over a step of 0.02 s gives 0.1 per step.
    CharacterStat stat("Stamina", 100, 5);
    stat.Current = 99.95f;
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 100.05f, 1e-4f) << "no clamp inside the step";
    // This step starts above the maximum, so instead of adding another 0.1 it brings the amount
    // back to 100.
    stat.DoFixedUpdate();
    EXPECT_FLOAT_EQ(stat.Current, 100);

    // The amount per step is cached: a new rate does not change it.
    stat.Current = 50;
    // If the new rate were picked up, the step would add 0.2 and end at 50.2.
    stat.RegenPerSecond = 10;
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 50.1f, 1e-4f);
    EXPECT_NEAR(stat.RegenModifier(), 0.1f, 1e-6f);

    // A negative rate drains without a floor.
    CharacterStat drain("Charge", 100, -50);
    // A step of -50 x 0.02 = -1 takes 0.5 to -0.5.
    drain.Current = 0.5f;
    drain.DoFixedUpdate();
    EXPECT_NEAR(drain.Current, -0.5f, 1e-5f);
}

TEST_F(CharacterStatTest, WithoutRegenerationTheStepChangesNothingAndDrawsNothing) {
    CharacterStat stat("Health", 100, 0);
    stat.Current = 10;
    RecordingDisplay* display = Display(stat);
    // 60 steps are 1.2 s, longer than the refresh interval, so a running countdown would have
    // drawn by now.
    for (int i = 0; i < 60; ++i) stat.DoFixedUpdate();
    EXPECT_FLOAT_EQ(stat.Current, 10);
    EXPECT_EQ(display->draws, 0);
    // The countdown is only made by a step that regenerates, so at a rate of 0 it must still be
    // empty.
    EXPECT_FALSE(stat.slowUpdateProc.has_value());
}

TEST_F(CharacterStatTest, RegenerationRedrawsAtOnceAndThenEverySecondOfStepTime) {
    // The maximum is far out of reach: the 52 regenerating steps below add only 0.02 each, about
    // 1.04 together.
    CharacterStat stat("Stamina", 1000, 1);
    stat.Current = 0;
    RecordingDisplay* display = Display(stat, 1000);
    stat.DoFixedUpdate();
    EXPECT_EQ(display->draws, 1);
    EXPECT_NEAR(display->current, 0.02f, 1e-6f) << "drawn with this step's amount";
    for (int i = 0; i < 48; ++i) stat.DoFixedUpdate();  // just under 1 s of steps in all
    EXPECT_EQ(display->draws, 1);
    // Steps 50 to 52 cross the one-second mark with some room, so rounding in the summed step time
    // cannot decide the result.
    for (int i = 0; i < 3; ++i) stat.DoFixedUpdate();
    EXPECT_EQ(display->draws, 2);
    EXPECT_NEAR(display->current, 1.0f, 0.05f) << "about a second of regeneration later";

    // At the maximum the countdown stands still.
    stat.Current = stat.Max;
    // Two seconds of steps would bring further draws if the countdown still ran.
    for (int i = 0; i < 100; ++i) stat.DoFixedUpdate();
    EXPECT_EQ(display->draws, 2);
}

TEST_F(CharacterStatTest, ACopyRedrawsItsOwnDisplayNotTheOriginals) {
    CharacterStat original("Stamina", 100, 5);
    RecordingDisplay* first = Display(original);
    original.DoFixedUpdate();  // the countdown now exists
    ASSERT_EQ(first->draws, 1);

    CharacterStat copy = original;
    // Replaces the display reference in the copy only; the original keeps the first one.
    RecordingDisplay* second = Display(copy);
    copy.Current = 10;
    copy.DoFixedUpdate();
    EXPECT_EQ(first->draws, 1) << "the copy's countdown must not call back into the original";
    // The original's countdown has nearly a second left here. The copy draws on its very first
    // step, so it cannot have taken over that remaining time.
    EXPECT_EQ(second->draws, 1);
    EXPECT_NEAR(second->current, 10.1f, 1e-4f);
}

TEST_F(CharacterStatTest, NotANumberIsRefusedAndLogged) {
    Engine::Testing::LogCapture log;
    CharacterStat stat("Health", 100);
    stat.Current = 60;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    stat.Change(nan);
    stat.SetAmount(nan);
    stat.Set(nan);
    stat.Setup(nan, 100);
    EXPECT_FLOAT_EQ(stat.Current, 60);
    // Each of the four entry points logs exactly once, and none lets the value through to Current.
    // No display is attached, so the calls must also work without one.
    EXPECT_EQ(log.Count("not a number", Engine::LogLevel::Error), 4);
    // Infinite amounts clamp like any other.
    stat.Change(-std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(stat.Current, 0);
    stat.Change(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(stat.Current, 100);
}
