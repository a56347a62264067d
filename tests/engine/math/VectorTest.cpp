/*
 * Checks the float and integer vector types against results worked out by hand. Equals is used
 * where a result must be exact, Near or a tolerance where square roots or trigonometry round, and
 * operator== where its own small tolerance is meant. The static_asserts run at compile time and
 * fix the axis convention that the cross product and signed angle cases build on. Degenerate input
 * such as zero, parallel or opposite vectors is tested beside the plain cases, because there the
 * usual formula has no direction to work with.
 */
#include "MathTestUtil.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

using namespace Engine;
using MathTest::Near;

namespace {

// These compile only while the constants, constructors, Cross, Dot and Equals stay constexpr.
static_assert(Vector3::forward.z == 1.0f && Vector3::up.y == 1.0f && Vector3::right.x == 1.0f);
static_assert(Vector3::Cross(Vector3::right, Vector3::up).Equals(Vector3::forward), "left-handed: right x up = forward");
static_assert(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)) == 32.0f);

TEST(Vector3Equality, OperatorIsApproximateEqualsIsExact) {
    const Vector3 a(1, 2, 3);
    // The tolerance lies between the two offsets: 0.000005 still counts as equal, 0.00002 does
    // not. Floats near 3 are about 2.4e-7 apart, so both differ from 3 when stored.
    EXPECT_TRUE(a == Vector3(1, 2, 3.000005f));
    EXPECT_FALSE(a.Equals(Vector3(1, 2, 3.000005f)));
    EXPECT_FALSE(a == Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(a != Vector3(1.1f, 2, 3));
    EXPECT_TRUE(a.Equals(Vector3(1, 2, 3)));
}

TEST(Vector3Basics, IndexingAndBadIndex) {
    Vector3 v(1, 2, 3);
    v[1] = 5;
    EXPECT_EQ(v.y, 5.0f);
    // The cast picks the const overload of the index operator, which the write above does not
    // reach.
    EXPECT_EQ(static_cast<const Vector3&>(v)[2], 3.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector3Basics, NormalizeTurnsTinyVectorsIntoZero) {
    EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0), 1e-6f));
    // Below a small length the result is exactly zero, not a unit vector, so callers can't count
    // on length 1 after normalizing.
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().Equals(Vector3::zero));
    Vector3 v(0, 0, -7);
    v.Normalize();
    EXPECT_TRUE(v.Equals(Vector3::back));
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).sqrMagnitude(), 49.0f);
}

TEST(Vector3Basics, Arithmetic) {
    const Vector3 a(1, 2, 3), b(4, 5, 6);
    EXPECT_TRUE((a + b).Equals(Vector3(5, 7, 9)));
    EXPECT_TRUE((b - a).Equals(Vector3(3, 3, 3)));
    EXPECT_TRUE((a * 2.0f).Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE((2.0f * a).Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE((b / 2.0f).Equals(Vector3(2, 2.5f, 3)));
    EXPECT_TRUE((-a).Equals(Vector3(-1, -2, -3)));
    EXPECT_TRUE(Vector3::Scale(a, b).Equals(Vector3(4, 10, 18)));
    // Min and Max choose per component, so the result may equal neither input: x and z come from
    // the first vector here, y from the second.
    EXPECT_TRUE(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 0, -1)).Equals(Vector3(1, 0, -2)));
    EXPECT_TRUE(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 0, -1)).Equals(Vector3(3, 5, -1)));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
}

TEST(Vector3Angles, AngleTable) {
    // Length must not matter, and a zero vector gives 0 degrees. The nearly opposite pair tests
    // the limit where rounding may push the cosine to -1 or just past it, and acos of anything
    // below -1 is NaN.
    const struct { Vector3 from, to; float angle; } cases[] = {
        {Vector3::right, Vector3::up, 90},       {Vector3::right, Vector3::left, 180},
        {Vector3::right, Vector3::right, 0},     {Vector3::zero, Vector3::up, 0},
        {Vector3(1, 1, 0), Vector3::right, 45}, {Vector3(5, 0, 0), Vector3(0.001f, 0, 0), 0},
        {Vector3(1, 0, 0), Vector3(-1, 0, 1e-7f), 180},
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " " << c.to;
}

TEST(Vector3Angles, SignedAngleUsesAxisAndTreatsZeroCrossAsPositive) {
    // The sign says whether the cross product points along the axis. Forward x right is up, so the
    // angle is positive about up and negative about down.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f, 1e-4f);
    // Opposite vectors have a zero cross product and so no side; the answer is +180, not 0 or
    // -180.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::back, Vector3::up), 180.0f, 1e-4f);
}

TEST(Vector3Projection, ProjectReflectClamp) {
    // The vector projected onto need not be unit length: the dot product is 10, divided by the
    // squared length 25 and times 5 gives y = 2.
    EXPECT_TRUE(Near(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(0, 2, 0), 1e-6f));
    EXPECT_TRUE(Vector3::Project(Vector3(1, 2, 3), Vector3::zero).Equals(Vector3::zero));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up), Vector3(1, 0, 3), 1e-6f));
    // A zero normal defines no plane, so the input comes back unchanged, just as Project onto zero
    // removes nothing.
    EXPECT_TRUE(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::zero).Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0), 1e-6f));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0), 1e-6f));
    // Vectors already within the limit come back exactly, with no rounding from a rescale.
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(1, 0, 0), 2).Equals(Vector3(1, 0, 0)));
}

TEST(Vector3Motion, MoveTowards) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0), 1e-6f));
    // The distance is about 1.73, less than the step of 5, so the result is the target itself and
    // does not overshoot.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, Vector3(1, 1, 1), 5).Equals(Vector3(1, 1, 1)));
    // A negative step moves away from the target.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 2), -1), Vector3(0, 0, -1), 1e-6f));
    // Start and target coincide, so there is no direction to divide out; the result must not
    // become NaN.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::one, Vector3::one, 0).Equals(Vector3::one));
}

TEST(Vector3Motion, SlerpInterpolatesDirectionAndLength) {
    const float h = 0.70710678f;
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), Vector3(h, 0, h), 1e-5f));
    // Direction and length are blended separately: halfway between lengths 2 and 4 is 3, at 45
    // degrees, giving 3 * h on both axes.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f), Vector3(3 * h, 0, 3 * h), 1e-5f));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 2.0f), Vector3::forward, 1e-5f));
    // Without the clamp, t = 2 turns twice the 90 degrees and ends at left; the clamped form above
    // stops at forward.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::right, Vector3::forward, 2.0f), Vector3::left, 1e-5f));
    // Opposite directions have no single shortest arc, so only the length and the right angle to
    // the start are checked, not which way it turned.
    const Vector3 mid = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(mid, Vector3::right), 0.0f, 1e-5f);
    // A zero start has no direction, so the result goes straight along the line: a quarter of 4 is
    // 1.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero, Vector3(0, 4, 0), 0.25f), Vector3(0, 1, 0), 1e-6f));
}

TEST(Vector3Motion, RotateTowardsLimitsAngleAndLength) {
    const float h = 0.70710678f;
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward, Mathf::PI / 4, 0), Vector3(h, 0, h), 1e-5f));
    // The last two arguments are separate limits, radians of turn and change of length. The turn
    // completes here, but the length only goes from 1 to 2 of the wanted 5.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3(1, 0, 0), Vector3(0, 0, 5), Mathf::PI, 1), Vector3(0, 0, 2), 1e-5f));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3(4, 0, 0), Vector3(0, 0, 1), Mathf::PI, 1), Vector3(0, 0, 3), 1e-5f));
    const Vector3 opp = Vector3::RotateTowards(Vector3::up, Vector3::down, Mathf::PI / 2, 0);
    // Any axis across up is a valid one to turn about, so only the angle is checked.
    EXPECT_NEAR(Vector3::Angle(opp, Vector3::up), 90.0f, 1e-3f);
}

TEST(Vector3Motion, OrthoNormalize) {
    Vector3 n(2, 0, 0), t(1, 1, 0), b(1, 1, 1);
    // The first vector keeps its direction and the later ones give way: t loses its x part and
    // becomes up, then b loses x and y and becomes forward. Another argument order would give
    // another basis.
    Vector3::OrthoNormalize(n, t, b);
    EXPECT_TRUE(Near(n, Vector3::right, 1e-6f));
    EXPECT_TRUE(Near(t, Vector3::up, 1e-6f));
    EXPECT_TRUE(Near(b, Vector3::forward, 1e-6f));
    Vector3 n2(0, 3, 0), t2(0, -2, 0);  // parallel: any unit perpendicular
    Vector3::OrthoNormalize(n2, t2);
    EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-6f);
}

TEST(Vector3Motion, SmoothDampMatchesScalarLawAlongAnAxis) {
    Vector3 v3 = Vector3::zero;
    float v1 = 0.0f;
    Vector3 p = Vector3::zero;
    float s = 0.0f;
    for (int i = 0; i < 40; ++i) {
        // The velocity is passed by reference and carried from call to call, so each version needs
        // its own, kept for the whole loop.
        p = Vector3::SmoothDamp(p, Vector3(0, 0, 10), v3, 0.4f, Mathf::Infinity, 0.02f);
        s = Mathf::SmoothDamp(s, 10.0f, v1, 0.4f, Mathf::Infinity, 0.02f);
        ASSERT_NEAR(p.z, s, 1e-4f);
        ASSERT_NEAR(v3.z, v1, 1e-3f);
    }
    Vector3 v = Vector3(0, 0, 500);
    // At speed 500 a step of 0.1 s would run far past a target 0.1 away. The result lands exactly
    // on the target and the velocity is cleared, so nothing swings back later.
    EXPECT_TRUE(Vector3::SmoothDamp(Vector3(0, 0, 9.9f), Vector3(0, 0, 10), v, 0.3f, Mathf::Infinity, 0.1f).Equals(Vector3(0, 0, 10)));
    EXPECT_TRUE(v.Equals(Vector3::zero));
    // Speed limit clamps the change by length, not per component.
    Vector3 vl = Vector3::zero;
    const Vector3 limited = Vector3::SmoothDamp(Vector3::zero, Vector3(300, 400, 0), vl, 1.0f, 5.0f, 0.1f);
    // Limiting each component on its own would make x and y equal, a ratio of 1; scaling the whole
    // change keeps the 3:4 direction.
    EXPECT_NEAR(limited.y / limited.x, 4.0f / 3.0f, 1e-4f);
}

TEST(Vector3Basics, ToString) {
    EXPECT_EQ(Vector3(1, 2.5f, -3).ToString(), "(1.00, 2.50, -3.00)");
    // 0.125 is exact in binary, so two decimals is a true tie, and it goes to the even digit:
    // 0.12.
    EXPECT_EQ(Vector2(0.125f, 7).ToString(), "(0.12, 7.00)");
}

TEST(Vector2Basics, PerpendicularAnglesAndComponentWise) {
    EXPECT_TRUE(Vector2::Perpendicular(Vector2(1, 0)).Equals(Vector2(0, 1)));
    // Positive is counterclockwise, from x towards y.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-1, -1)), 135.0f, 1e-4f);
    // Two Vector2 values multiply and divide per component; the operators do not form a dot
    // product.
    EXPECT_TRUE((Vector2(2, 3) * Vector2(4, 5)).Equals(Vector2(8, 15)));
    EXPECT_TRUE((Vector2(8, 15) / Vector2(4, 5)).Equals(Vector2(2, 3)));
    EXPECT_TRUE(Vector2(1e-6f, 0).normalized().Equals(Vector2::zero));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, Vector2(3, 4), 2.5f), Vector2(1.5f, 2), 1e-6f));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(3, 4), 1), Vector2(0.6f, 0.8f), 1e-6f));
    EXPECT_THROW(Vector2()[2], std::out_of_range);
}

TEST(VectorConversions, ImplicitBetweenSizes) {
    // Copy initialization compiles only if the conversion is implicit. Going to a larger vector
    // fills with 0, going to a smaller one drops the last components.
    const Vector3 fromV2 = Vector2(1, 2);
    EXPECT_TRUE(fromV2.Equals(Vector3(1, 2, 0)));
    const Vector2 fromV3 = Vector3(1, 2, 3);
    EXPECT_TRUE(fromV3.Equals(Vector2(1, 2)));
    const Vector4 fromV3b = Vector3(1, 2, 3);
    EXPECT_TRUE(fromV3b.Equals(Vector4(1, 2, 3, 0)));
    const Vector3 fromV4 = Vector4(1, 2, 3, 4);
    EXPECT_TRUE(fromV4.Equals(Vector3(1, 2, 3)));
    const Vector2 fromV2i = Vector2Int(3, -4);
    EXPECT_TRUE(fromV2i.Equals(Vector2(3, -4)));
    const Vector3 fromV3i = Vector3Int(3, -4, 5);
    EXPECT_TRUE(fromV3i.Equals(Vector3(3, -4, 5)));
}

TEST(Vector4Basics, ArithmeticAndNormalize) {
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_TRUE(Vector4(0, 0, 0, 3).normalized() == Vector4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(1, 1, 1, 1)), 10.0f);
    EXPECT_TRUE(Vector4::Lerp(Vector4::zero, Vector4(2, 4, 6, 8), 0.5f).Equals(Vector4(1, 2, 3, 4)));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
}

TEST(IntVectors, ArithmeticRoundingAndHashing) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    // Halves round to the even neighbour, so 2.5 gives 2 and -2.5 gives -2, not 3 and -3.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -2.5f)), Vector2Int(2, -2));
    // Floor goes down, not towards zero: -0.1 becomes -1, where a plain cast would give 0.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.1f, 1.9f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.1f, 1.1f, 2)), Vector3Int(0, 2, 2));
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.0f);
    Vector3Int c(10, -10, 5);
    // Changes c in place, each component against its own bounds: 10 drops to 5, -10 rises to 0.
    c.Clamp(Vector3Int(0, 0, 0), Vector3Int(5, 5, 5));
    EXPECT_EQ(c, Vector3Int(5, 0, 5));
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
    std::unordered_set<Vector2Int> set2;
    std::unordered_set<Vector3Int> set3;
    // An 11 by 11 grid makes 121 distinct keys. In the 3D set z repeats often, for instance along
    // both axes where it is 0, so x and y have to keep the keys apart.
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y) {
            set2.insert(Vector2Int(x, y));
            set3.insert(Vector3Int(x, y, x * y));
        }
    EXPECT_EQ(set2.size(), 121u);
    EXPECT_EQ(set3.size(), 121u);
    EXPECT_THROW(Vector3Int()[3], std::out_of_range);
}

} // namespace
