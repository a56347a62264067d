/*
 * Tests the seeded random stream class Rng and the static Random front that shares one stream.
 * Most cases seed a stream, draw from it, then check exact words, bounds or averages; fixed seeds
 * make every run repeat the same draws. Some tests set the four state words by hand to force the
 * next output. Since each draw advances the state, the order and number of calls matter wherever
 * two streams are compared.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace Engine;

namespace {

TEST(RngStream, PinnedOutputForKnownSeeds) {
    // City layouts and spawns are generated from these streams: the sequence must never drift.
    const struct { uint32_t seed; uint32_t first[4]; } cases[] = {
        {0, {0x714ac516u, 0x714ac336u, 0x215638c0u, 0x06621ce6u}},
        {42, {0xf3001c1bu, 0xae3578fau, 0x6556926bu, 0x9c365c9bu}},
        {12345, {0x294b1decu, 0xdaf324ccu, 0x2144297fu, 0x52f52ea2u}},
    };
    for (const auto& c : cases) {
        Rng rng(c.seed);
        for (uint32_t expected : c.first) EXPECT_EQ(rng.NextUInt(), expected) << c.seed;
    }
    // A fresh stream starts again at the first word. The float is the low 23 bits over 2^23 - 1:
    // 0xf3001c1b keeps 0x1c1b = 7195, and 7195 / 8388607 = 0.00085771.
    Rng rng(42);
    EXPECT_NEAR(rng.value(), 0.00085771f, 1e-7f);
    EXPECT_NEAR(rng.value(), 0.41775446f, 1e-7f);
}

TEST(RngStream, SameSeedSameNumbersAndStateReplays) {
    Rng a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float va = a.value();
        ASSERT_EQ(va, b.value());
        // c is drawn on every pass, even once differs is true, so all three streams stay in step.
        differs |= va != c.value();
    }
    EXPECT_TRUE(differs);
    const Rng::State saved = a.state();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(a.Range(0, 1000));
    a.SetState(saved);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), first[static_cast<size_t>(i)]);
    // Reseeding a used stream must leave nothing of its old position: the state has to equal that
    // of a new one.
    a.InitState(7);
    Rng fresh(7);
    EXPECT_EQ(a.state(), fresh.state());
}

TEST(RngStream, AllZeroStateIsReplaced) {
    Rng r(5);
    // An xorshift generator with all words zero would give zero for ever, so this state is swapped
    // for that of seed 0.
    r.SetState(Rng::State{});
    EXPECT_EQ(r.state(), Rng(0).state());
    EXPECT_NE(r.NextUInt(), 0u);
}

TEST(RngValue, ReachesBothEndsExactly) {
    Rng r;
    // With x = 0 the next word is w ^ (w >> 19): pick w so its low 23 bits come out all ones, or all zeros.
    r.SetState({0, 1, 1, 0x007FFFF0u});
    EXPECT_EQ(r.value(), 1.0f);
    r.SetState({0, 1, 1, 0});
    EXPECT_EQ(r.value(), 0.0f);
    r.SetState({0, 1, 1, 0x007FFFF0u});
    EXPECT_EQ(r.Range(2.0f, 5.0f), 5.0f);  // closed range: the top end is reachable
    r.SetState({0, 1, 1, 0});
    EXPECT_EQ(r.Range(2.0f, 5.0f), 2.0f);
}

TEST(RngRange, IntegerRangeIsHalfOpen) {
    const struct { int min, max; } cases[] = {{0, 3}, {-3, 3}, {10, 11}, {-100, -97}};
    for (const auto& c : cases) {
        Rng r(99);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Bounds alone would pass if a value never came up; the count shows that each of the max -
        // min integers was drawn.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST(RngRange, EmptyOrReversedIntegerRangeGivesMin) {
    Rng r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(INT_MAX, INT_MIN), INT_MAX);
    for (int i = 0; i < 100; ++i) {
        // INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int.
        const int v = r.Range(INT_MIN, INT_MAX);  // the full span must not overflow
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RngRange, FloatRangeIsClosedInEitherOrder) {
    Rng r(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = r.Range(2.0f, 5.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 5.0f);
        const float w = r.Range(5.0f, 2.0f);
        ASSERT_GE(w, 2.0f);
        ASSERT_LE(w, 5.0f);
    }
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
}

TEST(RngRange, IntegerBucketsAreEven) {
    Rng r(2024);
    int buckets[10] = {};
    for (int i = 0; i < 20000; ++i) ++buckets[r.Range(0, 10)];
    for (int b : buckets) {
        // 2000 hits are expected per bucket with a standard deviation of about 42, so the 10%
        // margin is wide.
        EXPECT_GT(b, 1800);
        EXPECT_LT(b, 2200);
    }
}

TEST(RngGeometry, PointsAndRotationsStayInTheirShapes) {
    Rng r(11);
    Vector3 sumSphere, sumBall;
    Vector2 sumDisc;
    int innerDisc = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const Vector2 d = r.insideUnitCircle();
        ASSERT_LE(d.magnitude(), 1.0f + 1e-6f);
        if (d.magnitude() < 0.5f) ++innerDisc;
        sumDisc += d;
        const Vector3 s = r.onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-5f);
        sumSphere += s;
        const Vector3 b = r.insideUnitSphere();
        ASSERT_LE(b.magnitude(), 1.0f + 1e-6f);
        sumBall += b;
        const Quaternion q = r.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform by area: a quarter of the points fall inside radius 0.5.
    EXPECT_NEAR(static_cast<float>(innerDisc) / n, 0.25f, 0.03f);
    EXPECT_LT((sumDisc / static_cast<float>(n)).magnitude(), 0.05f);
    EXPECT_LT((sumSphere / static_cast<float>(n)).magnitude(), 0.05f);
    EXPECT_LT((sumBall / static_cast<float>(n)).magnitude(), 0.05f);
}

TEST(RngColor, ColorHsvRespectsBounds) {
    Rng r(5);
    const Color red = r.ColorHSV(0, 0, 1, 1, 1, 1);
    EXPECT_NEAR(red.r, 1.0f, 1e-6f);
    EXPECT_NEAR(red.g, 0.0f, 1e-6f);
    EXPECT_EQ(red.a, 1.0f);
    for (int i = 0; i < 200; ++i) {
        const Color c = r.ColorHSV(0, 1, 0, 1, 0.2f, 0.4f, 0.5f, 0.6f);
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        // The value went through RGB and back, so it gets a rounding margin; alpha is compared as
        // drawn.
        ASSERT_GE(v, 0.2f - 1e-5f);
        ASSERT_LE(v, 0.4f + 1e-5f);
        ASSERT_GE(c.a, 0.5f);
        ASSERT_LE(c.a, 0.6f);
    }
}

TEST(RandomFacade, SharedStreamFollowsInitState) {
    Random::InitState(1234);
    // The mirror must make the same calls in the same order, as one extra draw on either side
    // would shift all later results.
    Rng mirror(1234);
    EXPECT_EQ(Random::value(), mirror.value());
    EXPECT_EQ(Random::Range(0, 100), mirror.Range(0, 100));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), mirror.Range(-1.0f, 1.0f));
    EXPECT_TRUE(Random::onUnitSphere().Equals(mirror.onUnitSphere()));
    const Rng::State s = Random::state();
    const float next = Random::value();
    Random::SetState(s);
    EXPECT_EQ(Random::value(), next);
    // The shared stream outlives this test, so it is left at a known seed.
    Random::InitState(0);
}

} // namespace
