// Sequences: placement of nested tweens, joins and inserts, callbacks, loops and kills.
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// Builds sequences out of small linear tweens on two floats and checks where the timeline has put
// them after a known number of 0.02 s steps. The tweens read and write the fixture's floats
// through lambdas, so a value shows directly how far its tween has come. Once a tween is appended,
// the sequence owns its clock: delay, loops, direction, time scale and kill all come from the
// outside.
class SequenceTest : public TestWorld {
protected:
    float a = 0.0f, b = 0.0f;
    // Linear easing makes expected values plain proportions: 0.1 s into a 0.2 s tween from 0 to 1
    // gives 0.5.
    Tween A(float end, float d) {
        return DOTween::To([this] { return a; }, [this](float v) { a = v; }, end, d).SetEase(Ease::Linear);
    }
    Tween B(float end, float d) {
        return DOTween::To([this] { return b; }, [this](float v) { b = v; }, end, d).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    std::vector<std::string> calls;
    Sequence s = DOTween::Sequence();
    s.Append(A(1.0f, 0.2f))                                  // 0.0 - 0.2
        .Join(B(1.0f, 0.1f))                                 // 0.0 - 0.1
        .AppendInterval(0.1f)                                // 0.2 - 0.3
        .AppendCallback([&] { calls.push_back("at 0.3"); })  //
        .Append(A(0.0f, 0.2f))                               // 0.3 - 0.5
        .InsertCallback(0.1f, [&] { calls.push_back("at 0.1"); });
    s.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
    Step(5);  // 0.1
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.1"}));
    Step(5);  // 0.2
    EXPECT_FLOAT_EQ(a, 1.0f);
    Step(5);  // 0.3: the interval held everything
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls.back(), "at 0.3");
    Step(5);  // 0.4: the second tween of a started from where the first left it
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Step(5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.1", "at 0.3", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindNestedTweensAndRepeatCallbacks) {
    // The tutorial's pulse: scale up and back, for ever.
    int pulses = 0;
    Sequence s = DOTween::Sequence();
    s.Append(A(1.2f, 0.1f)).Append(A(1.0f, 0.1f)).AppendCallback([&] { ++pulses; }).SetLoops(-1, LoopType::Restart);
    // Set after the sequence is built but before its first step: a nested tween reads its start
    // when it begins to play. From 1.0 to 1.2, 0.06 of 0.1 s gives 1.12; a start read at build
    // time would give 0.72.
    a = 1.0f;
    Step(3);  // 0.06 into loop 0
    EXPECT_NEAR(a, 1.12f, 1e-4f);
    Step(10);  // 0.26: 0.06 into loop 1
    EXPECT_NEAR(a, 1.12f, 1e-4f) << "the second tween's start does not leak into the next loop";
    EXPECT_EQ(pulses, 1);
    // Reaches 1.26 s in all, which holds six whole loops of 0.2 s.
    RunFor(1.0);
    EXPECT_EQ(pulses, 6);
    s.Kill();
    const float held = a;
    Step(10);
    EXPECT_FLOAT_EQ(a, held);
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweensAndTheirKillCallbacksRun) {
    int kills = 0;
    Tween inner = A(1.0f, 0.2f).OnKill([&] { ++kills; });
    Sequence s = DOTween::Sequence();
    // Both kill callbacks raise the same counter, so 2 means the nested tween's and the sequence's
    // own ran once each.
    s.Append(inner).OnKill([&] { ++kills; });
    Step(2);
    EXPECT_TRUE(inner.IsActive());
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(kills, 2);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
    Sequence s = DOTween::Sequence();
    s.Append(A(1.0f, 0.1f)).Append(B(1.0f, 0.1f)).SetLoops(2, LoopType::Yoyo);
    // The way out takes 0.2 s, so 0.26 is 0.06 into the return, at timeline position 0.14.
    Step(13);  // 0.26: on the way back, 0.04 into b
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.4f, 1e-4f);
    Step(3);  // 0.32: back into a
    EXPECT_NEAR(a, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(10);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheSequence) {
    LogCapture log;
    Tween inner = A(1.0f, 0.2f);
    Sequence s = DOTween::Sequence();
    s.Append(inner).SetDelay(0.1f);
    // These 0.1 s are all delay. Had the nested tween also run on its own clock, a would already
    // stand at 0.5.
    Step(5);
    EXPECT_FLOAT_EQ(a, 0.0f) << "the sequence's delay holds its tweens too";
    Step(5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Sequence other = DOTween::Sequence();
    other.Append(inner);  // already nested
    EXPECT_TRUE(log.Contains("cannot be put in a sequence", LogLevel::Warning));
    // An empty handle is refused like a nested one, and neither adds to the duration; the log
    // count covers both refusals.
    other.Append(Tween{});
    EXPECT_EQ(log.Count("cannot be put in a sequence", LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

TEST_F(SequenceTest, PrependShiftsEverything) {
    Sequence s = DOTween::Sequence();
    // Whatever is prepended last comes first: the interval runs from 0 to 0.1, b to 0.2 and a to
    // 0.3.
    s.Append(A(1.0f, 0.1f)).Prepend(B(1.0f, 0.1f)).PrependInterval(0.1f);
    EXPECT_NEAR(s.Duration(), 0.3f, 1e-6f);
    Step(5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, RealTimeSequenceRunsWhilePaused) {
    Sequence s = DOTween::Sequence();
    // The setting is made on the sequence alone and carries the nested tween with it.
    s.Append(A(1.0f, 0.1f)).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(a, 1.0f);
}

}  // namespace
