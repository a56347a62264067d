/*
 * Pins down the scalar maths of Mathf, mostly through small tables of inputs and expected results
 * that a loop feeds to the function under test. The tests share no state and can run in any order.
 * Exact comparison is used where the result must be hit precisely, such as ties, clamps and
 * snapping, and a tolerance where rounding is expected. The SmoothDamp tests also check the
 * velocity, which the function updates by reference and needs back on the next step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using Engine::Mathf;

namespace {

// The expected value is also cast to int, so a new row must stay within int range.
struct RoundCase {
    float in;
    float expected;
};

// Ties are exact in float: at 4194304 (2^22) the spacing is 0.5, so 4194304.5 is a true half and
// goes down to the even neighbour. 0.49999997 is the largest float below 0.5; computing floor(x +
// 0.5) would round the sum up to 1 and return 1 where 0 is due.
TEST(MathfRound, HalvesGoToEvenNeighbour) {
    const RoundCase cases[] = {
        {2.5f, 2.0f},   {3.5f, 4.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},
        {1.5f, 2.0f},   {-0.5f, 0.0f},  {2.4f, 2.0f},   {2.6f, 3.0f},   {-2.6f, -3.0f},
        {-2.4f, -2.0f}, {0.0f, 0.0f},   {4194304.5f, 4194304.0f},       {4194305.5f, 4194306.0f},
        {0.49999997f, 0.0f},            {16777216.0f, 16777216.0f},
    };
    for (const auto& c : cases) {
        // -0.0 equals 0.0 here, so the row for -0.5 accepts a zero of either sign.
        EXPECT_EQ(Mathf::Round(c.in), c.expected) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.expected)) << c.in;
    }
}

// Casting an out-of-range or NaN float to int is undefined in C++, so these values have to be
// caught before the cast.
TEST(MathfRound, IntConversionsSaturateAndMapNaNToZero) {
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::NegativeInfinity), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // Only the int conversion turns NaN into 0; the float version passes it through.
    EXPECT_TRUE(std::isnan(Mathf::Round(std::numeric_limits<float>::quiet_NaN())));
}

// Negative fractions tell floor from truncation: -0.5 truncates to 0 but floors to -1.
TEST(MathfRound, FloorAndCeilToInt) {
    const struct { float in; int floor, ceil; } cases[] = {
        {-0.5f, -1, 0}, {0.5f, 0, 1}, {-1.0f, -1, -1}, {2.0f, 2, 2}, {-2.0001f, -3, -2}, {7.9999f, 7, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
}

TEST(MathfBasics, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // -0.0 compares equal to 0, so it counts as positive, while even -1e-30 is negative: there is
    // no dead zone around zero.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(MathfBasics, ClampChecksMinFirstEvenWhenBoundsAreSwapped) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 10.0f), 5.0f);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 10.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(11.0f, 0.0f, 10.0f), 10.0f);
    // Swapped bounds reveal the order of the checks: 5 is below the min of 10, so 10 comes back
    // before the max is looked at. Testing the max first would give 0.
    EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(20.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 1, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(MathfBasics, MinMaxOfLists) {
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({4, 9, -2}), 9);
    EXPECT_EQ(Mathf::Min({4, 9, -2}), -2);
    // An empty list yields 0 and no element is read. The type is spelled out because empty braces
    // give the template nothing to deduce.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Min(std::initializer_list<int>{}), 0);
}

TEST(MathfInterpolation, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    // Without the clamp the line goes on past the end: 2 + (4 - 2) * 2 = 6.
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
}

// A reversed range works because both differences change sign: (2 - 10) / (0 - 10) = 0.8. When a
// equals b the result is 0 for any v tried, in place of a division by zero.
TEST(MathfInterpolation, InverseLerp) {
    const struct { float a, b, v, expected; } cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 5, 0.5f}, {10, 0, 2, 0.8f}, {0, 10, -5, 0}, {0, 10, 15, 1},
        {3, 3, 3, 0},     {3, 3, 100, 0},   {-4, 4, 0, 0.5f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.v), c.expected) << c.a << " " << c.b << " " << c.v;
}

TEST(MathfInterpolation, SmoothStep) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // The curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, -1.0f), 0.0f);
}

TEST(MathfInterpolation, MoveTowards) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // A step longer than the gap stops on the target.
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 20), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, -3), -3.0f);  // a negative step moves away
    EXPECT_EQ(Mathf::MoveTowards(5, 5, 0), 5.0f);
}

// The range is (-180, 180], so a half turn comes out as +180 from either side. From -1080 to
// 1080.5 is 2160.5, six full turns plus 0.5.
TEST(MathfAngles, DeltaAngleWrapsIntoHalfOpenRange) {
    const struct { float current, target, expected; } cases[] = {
        {0, 90, 90},     {0, 270, -90},   {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
        {0, -180, 180},  {0, 540, 180},   {720, 0, 0},    {0, 190, -170}, {-1080, 1080.5f, 0.5f},
        {180, 0, 180},   {45, 45, 0},     {0, -190, 170},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
}

TEST(MathfAngles, LerpAngleAndMoveTowardsAngleTakeShortWay) {
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);  // continues past 350, not back through 180
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2.0f), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // The way from 350 to 10 is 20 degrees, so a step of 30 arrives and returns the target as
    // given, 10 and not 370. Shorter steps keep counting from the current angle without wrapping.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5.0f);
}

// Repeat rounds down, so -1 with length 3 gives 2, where fmod would give -1. PingPong repeats
// every two lengths: with length 2, 3 is already on the way back at 1, and 4 is at 0.
TEST(MathfAngles, RepeatAndPingPong) {
    const struct { float t, len, repeat, pingpong; } cases[] = {
        {-1, 3, 2, 1},  {7.5f, 2.5f, 0, 2.5f}, {3, 3, 0, 3}, {4, 2, 0, 0}, {5, 2, 1, 1},
        {3, 2, 1, 1},   {-1, 2, 1, 1},         {0.5f, 1, 0.5f, 0.5f},      {1.5f, 1, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.len), c.repeat, 1e-5f) << c.t << " " << c.len;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.len), c.pingpong, 1e-5f) << c.t << " " << c.len;
    }
}

TEST(MathfBasics, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the values: 0.5 apart passes at a million, while 0.00001 apart
    // fails at 1. Next to zero only a tiny absolute margin is left.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

// A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4. Zero and negatives
// give 0 and are not powers, though a bare v & (v - 1) test would accept 0. 1 << 30 is the largest
// power an int holds and must map to itself.
TEST(MathfBasics, PowersOfTwo) {
    const struct { int v, next, closest; bool isPow; } cases[] = {
        {0, 0, 0, false},     {1, 1, 1, true},        {2, 2, 2, true},      {3, 4, 4, false},
        {5, 8, 4, false},     {6, 8, 8, false},       {7, 8, 8, false},     {90, 128, 64, false},
        {100, 128, 128, false}, {1025, 2048, 1024, false}, {1 << 30, 1 << 30, 1 << 30, true}, {-8, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.v), c.next) << c.v;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.v), c.closest) << c.v;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.v), c.isPow) << c.v;
    }
}

// The damping law: T = max(1e-4, smoothTime), w = 2/T, x = w dt, k = 1/(1 + x + 0.48x^2 + 0.235x^3).
TEST(MathfSmoothDamp, OneStepMatchesTheLaw) {
    float v = 0.0f;
    // Here w = 2, x = 0.2 and k = 1/1.22108 = 0.818947. The offset is -10 and the step term (0 + 2
    // * -10) * 0.1 = -2, so the position is 10 - 12k = 0.17263 and the velocity 2 * 2 * k =
    // 3.27579.
    const float out = Mathf::SmoothDamp(0.0f, 10.0f, v, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out, 0.17263406f, 1e-5f);
    EXPECT_NEAR(v, 3.27578865f, 1e-5f);
}

TEST(MathfSmoothDamp, TracksTheCriticallyDampedSpringAndNeverOvershoots) {
    float x = 0.0f, v = 0.0f;
    const float smoothTime = 0.5f, dt = 0.02f, w = 2.0f / smoothTime;
    for (int i = 1; i <= 150; ++i) {
        // Position and velocity both carry over from the previous step; resetting v would restart
        // the spring from rest each time.
        x = Mathf::SmoothDamp(x, 10.0f, v, smoothTime, Mathf::Infinity, dt);
        ASSERT_LE(x, 10.0f);
        const float t = i * dt;
        // Closed form of a critically damped spring released at rest. After 150 steps w * t is 12,
        // which leaves about 0.0008 to go.
        const float exact = 10.0f - 10.0f * (1.0f + w * t) * std::exp(-w * t);
        ASSERT_NEAR(x, exact, 0.02f) << "step " << i;
    }
    EXPECT_NEAR(x, 10.0f, 0.01f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheChange) {
    float vLimited = 0.0f, vFree = 0.0f;
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, vLimited, 1.0f, 5.0f, 0.1f);
    // With the change clamped to maxSpeed * smoothTime it behaves as if the target were 5 away.
    const float asIfNear = Mathf::SmoothDamp(0.0f, 5.0f, vFree, 1.0f, Mathf::Infinity, 0.1f);
    // Both come to 5 - 6k = 0.0863, with the same k as in the one-step test.
    EXPECT_FLOAT_EQ(limited, asIfNear);
    EXPECT_FLOAT_EQ(vLimited, vFree);
}

// The starting speed carries the value past the target within one step: the first row would land
// near 15.12 without the snap. The last row approaches from above, so the overshoot check has to
// respect direction.
TEST(MathfSmoothDamp, OvershootSnapsToTargetAndStops) {
    const struct { float current, target, velocity; } cases[] = {
        {9.99f, 10.0f, 100.0f}, {-9.99f, -10.0f, -100.0f}, {10.01f, 10.0f, -100.0f},
    };
    for (const auto& c : cases) {
        float v = c.velocity;
        EXPECT_EQ(Mathf::SmoothDamp(c.current, c.target, v, 0.3f, Mathf::Infinity, 0.1f), c.target);
        EXPECT_EQ(v, 0.0f);
    }
}

TEST(MathfSmoothDamp, ZeroDeltaTimeAndZeroSmoothTimeStayFinite) {
    float v = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 8.0f, v, 0.5f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(v, 2.0f);
    // At the target with no time passing: still there, and the velocity is 0, not 0/0.
    v = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(8.0f, 8.0f, v, 0.5f, Mathf::Infinity, 0.0f), 8.0f);
    EXPECT_EQ(v, 0.0f);
    v = 0.0f;
    // The smooth time of 0 is raised to 1e-4, which makes k about 6.6e-8 and leaves the value
    // roughly 0.0001 short of 4.
    const float out = Mathf::SmoothDamp(0.0f, 4.0f, v, 0.0f, Mathf::Infinity, 0.02f);
    EXPECT_TRUE(std::isfinite(out));
    EXPECT_NEAR(out, 4.0f, 1e-3f);
}

TEST(MathfSmoothDamp, AngleFollowsTheShortWayRound) {
    float v = 0.0f;
    const float out = Mathf::SmoothDampAngle(350.0f, 10.0f, v, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_GT(out, 350.0f);
    EXPECT_GT(v, 0.0f);
    float v2 = 0.0f;
    // The shortest turn from 350 to 10 is +20, so the angle version must equal plain damping
    // towards 370.
    const float direct = Mathf::SmoothDamp(350.0f, 370.0f, v2, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_FLOAT_EQ(out, direct);
}

TEST(MathfNoise, PerlinIsDeterministicBoundedAndSmooth) {
    // Starting at the opposite ends of the allowed range lets the samples pull both values apart.
    float minV = 1.0f, maxV = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 50; ++j) {
            const float x = i * 0.137f - 13.0f, y = j * 0.291f + 1000.0f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // A step of 0.001 may move the value by 0.01 at most, including where the sampling
            // crosses a lattice line or negative x.
            ASSERT_NEAR(n, Mathf::PerlinNoise(x + 0.001f, y), 0.01f);
            minV = std::fmin(minV, n);
            maxV = std::fmax(maxV, n);
        }
    }
    // A constant 0.5 would pass the checks in the loop; the spread rules it out.
    EXPECT_LT(minV, 0.3f);
    EXPECT_GT(maxV, 0.7f);
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, 4.0f), 0.5f);  // zero crossing at lattice points
    EXPECT_EQ(Mathf::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
}

TEST(MathfColorSpace, GammaAndLinearAreInverse) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404114f, 1e-6f);
    // 0.04 lies on the straight part of the sRGB curve, which divides by 12.92; 0.5 lies on the
    // power part. The round trip below covers both.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.04f), 0.04f / 12.92f, 1e-7f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
    for (float v : {0.001f, 0.02f, 0.1f, 0.3f, 0.5f, 0.75f, 0.99f})
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-4f) << v;
}

} // namespace
