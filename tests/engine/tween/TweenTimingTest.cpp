// Tween timing: easing, delays, loops, completion, kills and the two clocks.
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

#include <cmath>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Drives tweens of a plain float and checks its value and the callbacks after an exact amount of
// time. A step is 0.02 s, so counts of steps translate directly into progress: 25 steps are half
// of a one-second tween. Tables of parameters cover the easing curves and the kinds of loop;
// single tests cover the life of a tween from delay and start to completion, kill or reset.
// Handles are kept where a test must ask whether the tween is still alive.
class TweenTimingTest : public TestWorld {
protected:
    float value = 0.0f;
    // The ease stays at its default, so tests that expect plain proportions add
    // SetEase(Ease::Linear). The lambdas hold this, and the tween writes straight into the
    // fixture.
    Tween ValueTo(float end, float duration) {
        return DOTween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

// One row of the curve table. The expected number is the share of the way covered at half time and
// may lie below 0 for curves that first pull back.
struct EaseCase {
    Ease ease;
    double atHalf;  // worked out by hand from the curve's equation
};

// Joins the fixture's helpers with the parameter access that TEST_P needs.
class EaseAtHalfTime : public TweenTimingTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseAtHalfTime, ValueMatchesTheCurve) {
    const EaseCase c = GetParam();
    // An end of 10 scales the table's share: InQuad gives 0.25, so the value is 2.5 at 0.5 s.
    ValueTo(10.0f, 1.0f).SetEase(c.ease);
    Step(25);  // 0.5 s
    EXPECT_NEAR(value, 10.0 * c.atHalf, 1e-4) << EaseCurve::Name(c.ease);
    Step(25);
    EXPECT_FLOAT_EQ(value, 10.0f) << "every curve ends exactly at the end value";
}

const double kPi = 3.14159265358979;
// Unset shares the 0.75 of OutQuad. OutBounce at 0.5 lies in its second arc, between 1 / 2.75 and
// 2 / 2.75, which gives 0.765625. InBack gives about -0.088, so the value dips to about -0.88. The
// last argument names a test after its curve, so a curve can appear just once in the table.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseAtHalfTime,
    ::testing::Values(EaseCase{Ease::Linear, 0.5}, EaseCase{Ease::InQuad, 0.25}, EaseCase{Ease::OutQuad, 0.75},
                      EaseCase{Ease::Unset, 0.75}, EaseCase{Ease::InOutQuad, 0.5}, EaseCase{Ease::InCubic, 0.125},
                      EaseCase{Ease::OutCubic, 0.875}, EaseCase{Ease::InQuart, 0.0625},
                      EaseCase{Ease::OutQuart, 0.9375}, EaseCase{Ease::InQuint, 0.03125},
                      EaseCase{Ease::InSine, 1.0 - std::cos(kPi / 4)}, EaseCase{Ease::OutSine, std::sin(kPi / 4)},
                      EaseCase{Ease::InOutSine, 0.5}, EaseCase{Ease::InExpo, std::pow(2.0, -5.0)},
                      EaseCase{Ease::OutExpo, 1.0 - std::pow(2.0, -5.0)}, EaseCase{Ease::InCirc, 1.0 - std::sqrt(0.75)},
                      EaseCase{Ease::OutCirc, std::sqrt(0.75)}, EaseCase{Ease::OutBounce, 7.5625 * (0.5 - 1.5 / 2.75) * (0.5 - 1.5 / 2.75) + 0.75},
                      EaseCase{Ease::InBack, 0.125 * (2.70158 * 0.5 - 1.70158) * 2.0}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(EaseCurve::Name(info.param.ease)); });

TEST_F(TweenTimingTest, CompletionSetsTheEndCallsOnceAndKills) {
    int completes = 0, kills = 0, updates = 0;
    Tween t = ValueTo(3.0f, 0.1f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; }).OnUpdate([&] { ++updates; });
    Step(4);
    EXPECT_LT(value, 3.0f);
    EXPECT_TRUE(t.IsActive());
    // The fifth step reaches 0.1 s. It still counts as an update, then completes and kills in the
    // same step.
    Step(1);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(updates, 5);
    EXPECT_FALSE(t.IsActive());
    Step(3);
    EXPECT_EQ(completes, 1);
    t.Kill();  // a dead handle ignores everything
    t.Restart();
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTimingTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    ValueTo(10.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f);
    Step(3);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 4.0f;  // changed during the delay: the tween starts from here
    // The part of the step left over after the delay is used, not lost: 0.02 of 0.2 s covers a
    // tenth of the way from 4 to 10, which is 4.6.
    Step(3);       // the rest of the 0.1 s delay, then 0.02 s of the tween
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.1f, 1e-4f);
    Step(9);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

// One row of the loop table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at;        // seconds after the start
    float expected;  // 0 → 1 over 0.5 s, linear
};

class LoopTest : public TweenTimingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, ValueAtTime) {
    const LoopCase c = GetParam();
    ValueTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // Times beyond the last loop are allowed; the value then rests where that loop ended.
    RunFor(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f);
}

// At 0.7 s a yoyo is 0.2 s into its way back: 1 - 0.4 = 0.6. Incremental at 1.2 s has two loops
// behind it and 0.4 of the third: 2.4. The endless yoyo at 10.7 s has done 21 loops, an odd
// number, so it is on a way back and also at 0.6.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(LoopCase{"YoyoOut", 3, LoopType::Yoyo, 0.2f, 0.4f},
                      LoopCase{"YoyoBack", 3, LoopType::Yoyo, 0.7f, 0.6f},
                      LoopCase{"YoyoOutAgain", 3, LoopType::Yoyo, 1.1f, 0.2f},
                      LoopCase{"YoyoOddCountEndsAtTheEnd", 3, LoopType::Yoyo, 2.0f, 1.0f},
                      LoopCase{"YoyoEvenCountEndsAtTheStart", 2, LoopType::Yoyo, 2.0f, 0.0f},
                      LoopCase{"RestartJumpsBack", 3, LoopType::Restart, 0.7f, 0.4f},
                      LoopCase{"RestartEndsAtTheEnd", 2, LoopType::Restart, 3.0f, 1.0f},
                      LoopCase{"IncrementalBuildsOn", 3, LoopType::Incremental, 1.2f, 2.4f},
                      LoopCase{"IncrementalEnd", 3, LoopType::Incremental, 3.0f, 3.0f},
                      LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 10.7f, 0.6f}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTimingTest, EachLoopReportsAndOnlyTheLastCompletes) {
    int steps = 0, completes = 0;
    ValueTo(1.0f, 0.1f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // 0.22 s is past two loop ends. The third, at 0.3 s, raises both the step and the completion
    // callback.
    Step(11);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 0);
    Step(5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTimingTest, KillStopsWhereItIsWithoutCompletion) {
    bool completed = false, killed = false;
    Tween t = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Step(10);
    t.Kill();
    const float stopped = value;
    EXPECT_NEAR(stopped, 0.2f, 1e-4f);
    Step(60);
    EXPECT_FLOAT_EQ(value, stopped);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTimingTest, KillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    Tween t = ValueTo(1.0f, 1.0f).OnComplete([&] { completed = true; });
    // Has to write the end value and report completion at once, with no step in between.
    t.Kill(true);  // even before it started
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTimingTest, RealTimeTweensRunAtTimeScaleZero) {
    float scaled = 0.0f, real = 0.0f;
    DOTween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.2f).SetEase(Ease::Linear);
    DOTween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.2f).SetEase(Ease::Linear).SetUpdate(true);
    bool delayed = false;
    DOVirtual::DelayedCall(0.1f, [&] { delayed = true; });  // real time by default
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    EXPECT_TRUE(delayed);
    // From here a step is worth 0.04 s of game time. Two of them take the scaled tween to 0.08 of
    // 0.2 s, or 0.4, while the real one goes from 0.1 to 0.14 s, or 0.7.
    Time::SetTimeScale(2.0f);
    Step(2);
    EXPECT_NEAR(scaled, 0.4f, 1e-4f);
    EXPECT_NEAR(real, 0.7f, 1e-4f);
}

TEST_F(TweenTimingTest, PauseRestartGotoAndComplete) {
    // Without auto-kill the handle outlives Complete, which the Rewind at the end depends on.
    Tween t = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Step(10);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(10);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    t.Play();
    // The paused steps count for nothing: 0.2 s before the pause and 0.1 s now make 0.3.
    Step(5);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    t.Goto(0.75f);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying()) << "Goto without andPlay pauses";
    // Goes back to the start at once and plays again, although Goto had paused the tween.
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(5);
    EXPECT_NEAR(value, 0.1f, 1e-4f);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "no auto-kill";
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.0f);
}

TEST_F(TweenTimingTest, ZeroDurationCompletesAtTheFirstStep) {
    bool completed = false;
    // Nothing is written when the tween is made; the first step sets the end value and completes.
    ValueTo(5.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTimingTest, FromAndRelative) {
    value = 2.0f;
    // Swaps the direction: the given 10 becomes the start, and the current 2 becomes the end.
    ValueTo(10.0f, 0.2f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(value, 10.0f) << "From sets the start at once";
    Step(10);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // The end is an offset here: 2 + 3 = 5.
    ValueTo(3.0f, 0.2f).SetRelative();
    Step(10);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTimingTest, TweensMadeInACallbackStartNextFrame) {
    float second = 0.0f;
    // Lasts one step, so the callback adds a tween while tweens are being updated. The new one
    // must not move in that frame; one step later it is halfway through its 0.04 s.
    ValueTo(1.0f, 0.02f).OnComplete([&] {
        DOTween::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.04f).SetEase(Ease::Linear);
    });
    Step();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Step();
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTimingTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    int updates = 0;
    // The exception ends neither the tween nor its later updates. Five steps cover 0.1 s, so there
    // are five errors, and the sixth step adds none.
    ValueTo(1.0f, 0.1f).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("step failed");
    });
    Step(6);
    EXPECT_EQ(updates, 5);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(log.Count("step failed", LogLevel::Error), 5);
}

TEST_F(TweenTimingTest, ResetDropsEveryTweenWithoutCallbacks) {
    bool called = false;
    Tween t = ValueTo(1.0f, 1.0f).OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    Step(2);
    // Unlike Kill, a reset does not run the kill callback, yet the handle reads inactive
    // afterwards.
    Runtime::Reset();
    EXPECT_FALSE(t.IsActive());
    Step(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTimingTest, CustomCurveEase) {
    AnimationCurve stepUp({Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
    ValueTo(1.0f, 1.0f).SetEase(stepUp);
    // The curve is read at the tween's progress, so 0.5 s of 1 s samples it at 0.5.
    Step(25);
    EXPECT_NEAR(value, stepUp.Evaluate(0.5f), 1e-4f);
}

// Component with a routine that suspends until its tween completes and then counts up. The tween
// must be assigned before the routine starts, because Wait reads the member when it runs.
class Waiter : public Behaviour {
    ENGINE_COMPONENT(Waiter)
public:
    Tween tween;
    int done = 0;
    Routine Wait() {
        co_await tween.WaitForCompletion();
        ++done;
    }
};

TEST_F(TweenTimingTest, RoutinesCanWaitForCompletion) {
    auto* w = CreateWith<Waiter>("w");
    w->tween = ValueTo(1.0f, 0.1f);
    w->StartRoutine(w->Wait());
    Step(5);
    EXPECT_EQ(w->done, 0);  // completed in this frame's tween phase, after the routines
    Step();
    EXPECT_EQ(w->done, 1);
}

}  // namespace
