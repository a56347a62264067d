/*
 * Checks how a curve is sampled on, between and outside its keys, and how its key list is kept in
 * order. The sampling tests build curves from keys given as time, value, in slope and out slope,
 * then compare them with values worked out by hand. The key tests change a curve step by step, so
 * an expected index depends on the insertions, moves and removals before it. Keys stay sorted by
 * time throughout, and no two may be brought to the same time by adding or moving one.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

namespace {

TEST(AnimationCurveEvaluate, EmptyAndSingleKey) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    // With one key there is no segment to shape, so its slopes of 5 have no effect and the value
    // is 7 at any time.
    const AnimationCurve one{Keyframe(2, 7, 5, 5)};
    for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurveEvaluate, HermiteUsesSlopesScaledBySegmentLength) {
    // Out slope 2 leaving (0, 0), in slope -1 arriving at (2, 1).
    const AnimationCurve c{Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)};
    // At t = 0.5 the segment of length 2 is a quarter done. The slopes add 0.140625 * 2 * 2 =
    // 0.5625 and -0.046875 * 2 * -1 = 0.09375, the end value adds 0.15625, together 0.8125.
    // Leaving out the length would halve the slope parts.
    const struct { float t, v; } cases[] = {{0, 0}, {0.5f, 0.8125f}, {1, 1.25f}, {2, 1}, {1.999f, 1.0f}};
    for (const auto& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.v, 2e-3f) << k.t;
}

TEST(AnimationCurveEvaluate, FactoryShapes) {
    const AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve flat = AnimationCurve::Constant(0, 2, 3);
    // At 0.25 the eased curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. Outside the keys each
    // curve holds its end value.
    const struct { float t, lin, ease, flat; } cases[] = {
        {-1, 0, 0, 3}, {0, 0, 0, 3}, {0.25f, 1.25f, 0.15625f, 3}, {0.5f, 2.5f, 0.5f, 3},
        {1, 5, 1, 3},  {1.5f, 7.5f, 1, 3}, {5, 10, 1, 3},
    };
    for (const auto& k : cases) {
        EXPECT_NEAR(lin.Evaluate(k.t), k.lin, 1e-5f) << k.t;
        EXPECT_NEAR(ease.Evaluate(k.t), k.ease, 1e-5f) << k.t;
        EXPECT_NEAR(flat.Evaluate(k.t), k.flat, 1e-6f) << k.t;
    }
    // Two keys at one time cannot coexist, so only the first is made and its value 4 holds
    // everywhere.
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 9).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 9).Evaluate(0), 4.0f);
}

TEST(AnimationCurveEvaluate, InfiniteSlopeIsAStep) {
    // An infinite slope on either end of a segment holds the left value until the right key is
    // reached. Between 1 and 2 only the arriving slope is infinite, and that is enough.
    const AnimationCurve c{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0), Keyframe(2, 9, Mathf::Infinity, 0)};
    EXPECT_EQ(c.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(c.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(c.Evaluate(2.0f), 9.0f);
}

TEST(AnimationCurveWrap, LoopPingPongClamp) {
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    loop.SetPreWrapMode(WrapMode::Loop);
    loop.SetPostWrapMode(WrapMode::Loop);
    AnimationCurve ping = AnimationCurve::Linear(0, 0, 1, 1);
    ping.SetPreWrapMode(WrapMode::PingPong);
    ping.SetPostWrapMode(WrapMode::PingPong);
    AnimationCurve clamp = AnimationCurve::Linear(0, 0, 1, 1);
    clamp.SetPostWrapMode(WrapMode::Clamp);
    // For t = 1.25, looping gives 0.25, going back gives 2 - 1.25 = 0.75 and clamping gives 1.
    // Negative times must wrap upwards: -1.75 loops to -1.75 + 2 = 0.25.
    const struct { float t, loop, ping, clamp; } cases[] = {
        {1.25f, 0.25f, 0.75f, 1}, {2.5f, 0.5f, 0.5f, 1}, {-0.25f, 0.75f, 0.25f, 0},
        {2.25f, 0.25f, 0.25f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, {-1.75f, 0.25f, 0.25f, 0},
    };
    for (const auto& k : cases) {
        EXPECT_NEAR(loop.Evaluate(k.t), k.loop, 1e-5f) << k.t;
        EXPECT_NEAR(ping.Evaluate(k.t), k.ping, 1e-5f) << k.t;
        EXPECT_NEAR(clamp.Evaluate(k.t), k.clamp, 1e-5f) << k.t;
    }
    // Looping a curve whose keys all sit at one time must not divide by zero.
    AnimationCurve same{Keyframe(1, 2), Keyframe(1, 3)};
    same.SetPostWrapMode(WrapMode::Loop);
    EXPECT_TRUE(std::isfinite(same.Evaluate(5)));
}

TEST(AnimationCurveKeys, KeptSortedAndDuplicatesRefused) {
    AnimationCurve c{Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)};
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[0].time, 0.0f);
    EXPECT_EQ(c[2].time, 2.0f);
    EXPECT_EQ(c.AddKey(Keyframe(1.5f, 15)), 2);
    // A refused key returns -1 and leaves the existing one alone, so the value stays 15.
    EXPECT_EQ(c.AddKey(Keyframe(1.5f, 99)), -1);
    EXPECT_EQ(c.length(), 4);
    EXPECT_EQ(c[2].value, 15.0f);
    EXPECT_EQ(c.AddKey(-1, -10), 0);
    // The key added at -1 makes five, with indices 0 to 4, so 5 is the first invalid one.
    EXPECT_THROW(c[4 + 1], std::out_of_range);
    EXPECT_THROW(c.RemoveKey(-1), std::out_of_range);
    c.RemoveKey(0);
    EXPECT_EQ(c[0].time, 0.0f);
    std::vector<Keyframe> unsorted = {Keyframe(3, 0), Keyframe(1, 0)};
    c.SetKeys(unsorted);
    EXPECT_EQ(c[0].time, 1.0f);
}

TEST(AnimationCurveKeys, AddKeyByValueSmoothsItsSlopes) {
    AnimationCurve c{Keyframe(0, 0), Keyframe(2, 4)};
    const int i = c.AddKey(1, 1);
    ASSERT_EQ(i, 1);
    EXPECT_FLOAT_EQ(c[1].inTangent, 2.0f);  // mean of slopes 1 (left) and 3 (right)
    EXPECT_FLOAT_EQ(c[1].outTangent, 2.0f);
    EXPECT_EQ(c.AddKey(3, 6), 3);  // last key: slope towards its neighbour
    EXPECT_FLOAT_EQ(c[3].inTangent, 2.0f);
    AnimationCurve e;
    EXPECT_EQ(e.AddKey(0, 5), 0);
    EXPECT_EQ(e[0].inTangent, 0.0f);
    // The weight shifts the mix between the neighbouring slopes: 1 takes the left slope 1 alone,
    // -1 the right slope 3.
    c.SmoothTangents(1, 1.0f);  // fully towards the left slope
    EXPECT_FLOAT_EQ(c[1].outTangent, 1.0f);
    c.SmoothTangents(1, -1.0f);
    EXPECT_FLOAT_EQ(c[1].outTangent, 3.0f);
}

TEST(AnimationCurveKeys, MoveKeyResortsAndKeepsTimeOnCollision) {
    AnimationCurve c{Keyframe(0, 0), Keyframe(1, 10), Keyframe(2, 20)};
    // The key leaves the front and lands between 1 and 2, so callers must go on with the returned
    // index, not the old one.
    EXPECT_EQ(c.MoveKey(0, Keyframe(1.5f, 5)), 1);
    EXPECT_EQ(c[1].time, 1.5f);
    EXPECT_EQ(c[0].time, 1.0f);
    const int idx = c.MoveKey(0, Keyframe(2, 42));  // a key already sits at 2
    // On a collision the moved key takes the new value but stays at time 1, so neither key is
    // lost.
    EXPECT_EQ(c[idx].time, 1.0f);
    EXPECT_EQ(c[idx].value, 42.0f);
    EXPECT_EQ(c.length(), 3);
    EXPECT_THROW(c.MoveKey(3, Keyframe()), std::out_of_range);
}

} // namespace
