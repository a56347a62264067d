/*
 * Pins down the conventions of Quaternion: angles in degrees, +Z forward, +Y up, and Euler angles
 * applied in the order Z, X, Y. The tests compare against known values, against products of
 * single-axis turns, and through round trips such as angles to quaternion and back. Near is used
 * where the sign of the components matters, SameRotation where q and -q are equally good.
 */
#include "MathTestUtil.h"

#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

// Sine and cosine of 45 degrees, the half angle of a quarter turn, which is what a quaternion
// stores.
constexpr float kH = 0.70710678f;

TEST(QuaternionEuler, KnownValueAndAxes) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    EXPECT_TRUE(Near(q, Quaternion(0.3919038f, 0.2005621f, 0.3604234f, 0.8223632f), 1e-6f));
    // Yaw leaves y alone, so that column can be checked by hand: forward has -sin 30 = -0.5, up
    // has cos 30 * cos 60 = 0.4330, right has cos 30 * sin 60 = 0.75.
    EXPECT_TRUE(Near(q * Vector3::forward, Vector3(0.6123724f, -0.5f, 0.6123724f), 1e-6f));
    EXPECT_TRUE(Near(q * Vector3::up, Vector3(-0.4355957f, 0.4330127f, 0.7891491f), 1e-6f));
    EXPECT_TRUE(Near(q * Vector3::right, Vector3(0.6597396f, 0.75f, -0.0473672f), 1e-6f));
}

TEST(QuaternionEuler, AppliesZThenXThenY) {
    const struct { Vector3 euler; Quaternion q; Vector3 forward; } cases[] = {
        {{10, 20, 30}, {0.1276794f, 0.1448781f, 0.2392983f, 0.9515485f}, {0.3368241f, -0.1736482f, 0.9254166f}},
        {{-45, 170, 5}, {0.0068244f, 0.9209427f, 0.3843767f, 0.0638159f}, {0.1227878f, 0.7071068f, -0.6963642f}},
        {{80, -30, 200}, {0.3030703f, 0.5770238f, -0.6998116f, 0.2923278f}, {-0.0868241f, -0.9848078f, 0.1503837f}},
        {{359, 1, 179}, {0.0086497f, 0.0088020f, 0.9998864f, 0.0086497f}, {0.0174497f, 0.0174524f, 0.9996954f}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_TRUE(SameRotation(q, c.q, 0.001f)) << c.euler;
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward, 1e-5f)) << c.euler;
        // The rightmost factor acts first, so this product reads Z, X, Y from right to left.
        const Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::up) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::right) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::forward);
        // Near does not accept -q, so Euler must produce the same sign as the product and not
        // merely the same rotation.
        EXPECT_TRUE(Near(q, composed, 1e-5f)) << c.euler;
    }
    // Positive X pitches the nose down, positive Y turns right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down, 1e-6f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right, 1e-6f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up, 1e-6f));
}

// The rows keep x within 90 degrees of level, because only then do the input angles themselves
// come back. A pitch of 100 would return as 80 with Y and Z turned by 180: the same rotation, but
// it would fail the per-angle check.
TEST(QuaternionEuler, EulerAnglesRoundTripInCanonicalRange) {
    const Vector3 cases[] = {
        {0, 0, 0}, {30, 45, 60}, {10, 200, 300}, {-45, 170, 5}, {80, -30, 200}, {-89, 10, 10},
        {89, 359, 1}, {0, 360, 0}, {0, -90, 0}, {45, 0, -45}, {1, 721, -1}, {-30, -30, -30},
    };
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 out = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f) << e;
            EXPECT_LT(out[i], 360.0f) << e;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(out), q, 0.01f)) << e << " -> " << out;
        // With |x| < 90 the angles come back as given, modulo 360.
        for (int i = 0; i < 3; ++i) {
            // Repeat brings the input into the output range: -45 becomes 315 and 721 becomes 1.
            // DeltaAngle then measures around the circle, so 359.999 and 0 count as 0.001 apart.
            const float expected = Mathf::Repeat(e[i], 360.0f);
            EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(out[i], expected)), 0.0f, 0.01f) << e << " -> " << out;
        }
    }
    EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0).eulerAngles(), Vector3(0, 270, 0), 1e-4f));
    const float fullTurn = Quaternion::Euler(0, 360, 0).eulerAngles().y;  // float noise may land either side
    EXPECT_TRUE(fullTurn < 0.001f || fullTurn > 359.999f) << fullTurn;
}

// At a pitch of 90 degrees either way, Y and Z turn about the same line and only their combination
// survives. It goes into Y and Z becomes 0: 30 - 20 = 10 at the upper pole, 30 + 20 = 50 at the
// lower, and 0 - 45 wraps to 315.
TEST(QuaternionEuler, GimbalPolesPutTheYawInY) {
    const struct { Vector3 in, out; } cases[] = {
        {{90, 30, 20}, {90, 10, 0}},   // at +90, Y and Z turn the same way: Y - Z
        {{-90, 30, 20}, {270, 50, 0}}, // at -90 they add up
        {{90, 0, 0}, {90, 0, 0}},
        {{270, 120, 0}, {270, 120, 0}},
        {{90, 0, 45}, {90, 315, 0}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 out = q.eulerAngles();
        EXPECT_NEAR(out.x, c.out.x, 0.01f) << c.in;
        // Yaw gets a wider tolerance and is compared around the circle; x and z are compared
        // plainly, so a z of 359.99 would fail.
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(out.y, c.out.y)), 0.0f, 0.05f) << c.in << " -> " << out;
        EXPECT_NEAR(out.z, c.out.z, 0.01f) << c.in;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(out), q, 0.05f)) << c.in;
    }
}

TEST(QuaternionEuler, SetEulerAnglesMatchesEuler) {
    Quaternion q;
    q.SetEulerAngles(Vector3(12, 34, 56));
    EXPECT_TRUE(q.Equals(Quaternion::Euler(12, 34, 56)));
}

// A quarter turn about one axis has kH in that axis and in w. Forward need not be unit length, as
// the row with length 7 shows, and a zero or parallel up still has to give a usable rotation.
TEST(QuaternionLook, LookRotationTable) {
    const struct { Vector3 forward, up; Quaternion expected; } cases[] = {
        {Vector3::forward, Vector3::up, {0, 0, 0, 1}},
        {Vector3::right, Vector3::up, {0, kH, 0, kH}},
        {Vector3::left, Vector3::up, {0, -kH, 0, kH}},
        {Vector3::back, Vector3::up, {0, 1, 0, 0}},
        {Vector3(0, 0, 7), Vector3::right, {0, 0, -kH, kH}},  // roll so that up points right
        {Vector3::zero, Vector3::up, {0, 0, 0, 1}},           // no direction: identity
        {Vector3::up, Vector3::up, {-kH, 0, 0, kH}},          // parallel to up: shortest turn from +Z
        {Vector3::down, Vector3::up, {kH, 0, 0, kH}},
        {Vector3(0, 5, 0), Vector3::zero, {-kH, 0, 0, kH}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, c.expected, 0.001f)) << c.forward << " up " << c.up << " got " << q;
        // SameRotation normalizes its inputs and would hide a wrong length, so unit length is
        // checked separately.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionLook, LookRotationPointsForwardKeepsUpAndInverts) {
    const Vector3 dirs[] = {{1, 1, 1}, {-3, 0.5f, 2}, {0.1f, -4, 0.2f}, {0, 0, -1}, {5, 0, 0}, {-0.2f, 0.9f, -0.1f}};
    for (const Vector3& d : dirs) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward, d.normalized(), 1e-5f)) << d;
        // No roll: the right axis stays horizontal and up stays in the upper half.
        EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f) << d;
        EXPECT_GE((q * Vector3::up).y, 0.0f) << d;
        // The inverse brings the direction back to +Z.
        EXPECT_TRUE(Near(Quaternion::Inverse(q) * d.normalized(), Vector3::forward, 1e-5f)) << d;
    }
}

// Opposite vectors are the hard rows: their cross product vanishes, so it gives no axis and
// another perpendicular one has to be used. The 1e-7 row is almost opposite, where the cross
// product is too small to rely on.
TEST(QuaternionLook, FromToRotation) {
    const struct { Vector3 from, to; } cases[] = {
        {Vector3::right, Vector3::up},       {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
        {Vector3::forward, Vector3::back},   {Vector3::up, Vector3::down},
        {Vector3(1, 1, 0), Vector3(-1, -1, 1e-7f)}, {Vector3(0, 0, 3), Vector3(0, 0, 1)},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f)) << c.from << " -> " << c.to;
        // The turn must be no larger than the angle between the vectors, which rules out added
        // twist about the target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 0.01f);
    }
    // For forward to back, any axis perpendicular to Z would do; the expected choice is X.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::back), Quaternion(1, 0, 0, 0)));
    // A zero vector has no direction, so no turn is made.
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero, Vector3::up).Equals(Quaternion::identity));
}

TEST(QuaternionAxis, AngleAxisAndBack) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right, 1e-6f));
    // The axis is normalized, so its length does not change the angle.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Quaternion::AngleAxis(90, Vector3::up), 1e-6f));
    EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::zero).Equals(Quaternion::identity));

    const Vector3 axis = Vector3(1, 2, 3).normalized();
    float angle = 0;
    Vector3 outAxis;
    Quaternion::AngleAxis(73, axis).ToAngleAxis(angle, outAxis);
    EXPECT_NEAR(angle, 73.0f, 1e-3f);
    EXPECT_TRUE(Near(outAxis, axis, 1e-4f));

    Quaternion::identity.ToAngleAxis(angle, outAxis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(outAxis.Equals(Vector3::right));

    Quaternion(0, 0, 0, -1).ToAngleAxis(angle, outAxis);  // a full turn
    // w = -1 gives 2 * acos(-1) = 360 degrees. The vector part is zero, so the axis is only
    // required to be finite.
    EXPECT_EQ(angle, 360.0f);
    EXPECT_TRUE(std::isfinite(outAxis.x));
}

TEST(QuaternionCompare, AngleAndEquality) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The half angles 5 and 175 give a dot of cos 170, which is negative. Angle has to drop the
    // sign to report 20 and not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion neg(-q.x, -q.y, -q.z, -q.w);
    EXPECT_EQ(Quaternion::Angle(q, neg), 0.0f);
    // Equality has a small tolerance: 0.0001 degrees apart is equal, a full degree is not.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.0001f));
    EXPECT_FALSE(q == neg);  // the same rotation, but equality compares the dot product as is
    EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
}

TEST(QuaternionInterpolation, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 0.001f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0), 0.001f));
    // 270 degrees is 90 the other way round, so halfway is -45 and not 135.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f), Quaternion::Euler(0, -45, 0), 0.001f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b, 0.001f));
    // Twice the 90-degree turn, since t is not clamped here.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0), 0.01f));
    const Quaternion close = Quaternion::Euler(0, 5, 0);
    // Slerp weights divide by the sine of the half angle, small for ends this close, so a narrow
    // gap gets its own check.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, close, 0.5f), Quaternion::Euler(0, 2.5f, 0), 0.01f));
    const Quaternion l = Quaternion::Lerp(a, b, 0.5f);
    // A plain blend halfway would have length cos 22.5 = 0.924, so Lerp must normalize its result.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(l, Quaternion::Euler(0, 45, 0), 0.001f));
    // The same rotation with its sign flipped: Lerp has to turn it back before blending, or it
    // would take the long way.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0), 0.001f));

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0), 0.001f));
    // A step beyond the remaining 90 degrees ends on b. With equal ends, as in the next check, the
    // remaining angle is 0 and must not become a divisor.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 200).Equals(b));
    EXPECT_TRUE(Quaternion::RotateTowards(b, b, 1).Equals(b));
}

TEST(QuaternionAlgebra, InverseNormalizeComposition) {
    const Quaternion q = Quaternion::Euler(33, -71, 12), r = Quaternion::Euler(-5, 140, 88);
    // Equality tells q from -q, so the product must be +identity.
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
    const Vector3 v(1, -2, 0.5f);
    EXPECT_TRUE(Near((q * r) * v, q * (r * v), 1e-5f));
    EXPECT_NEAR((q * v).magnitude(), v.magnitude(), 1e-5f);
    // A zero quaternion cannot be scaled to unit length, so identity takes its place.
    EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 0)).Equals(Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity, 1e-7f));
    Quaternion m = q;
    m *= r;
    // The compound form multiplies on the right, so r acts before q.
    EXPECT_TRUE(m.Equals(q * r));
    EXPECT_THROW(q[4], std::out_of_range);
    EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

} // namespace
