/*
 * Tolerance checks for tests on vectors and quaternions. They return a gtest AssertionResult, so a
 * failing EXPECT_TRUE prints both operands and not just false. Near compares stored components,
 * while SameRotation compares the turn two quaternions describe, whatever their sign or length.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace MathTest {

// The bound is inclusive, so a tolerance of 0 accepts equal values; a NaN component fails.
inline ::testing::AssertionResult Near(const Engine::Vector3& a, const Engine::Vector3& b, float tol) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ") tol " << tol;
}

inline ::testing::AssertionResult Near(const Engine::Vector2& a, const Engine::Vector2& b, float tol) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// Component-wise, same sign.
inline ::testing::AssertionResult Near(const Engine::Quaternion& a, const Engine::Quaternion& b, float tol) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol &&
        std::fabs(a.w - b.w) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// Same rotation (q or -q), within an angle in degrees.
inline ::testing::AssertionResult SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b,
                                               float degrees = 0.01f) {
    const float dot = std::fabs(Engine::Quaternion::Dot(a.normalized(), b.normalized()));
    // The dot of unit quaternions is the cosine of half the angle: identity against a 90-degree
    // turn gives 0.7071, so 45 degrees, doubled to 90. fmin keeps a dot rounded above 1 from
    // turning acos into NaN.
    const float angle = 2.0f * std::acos(std::fmin(1.0f, dot)) * Engine::Mathf::Rad2Deg;
    // The float just below 1 already yields about 0.04 degrees, so a smaller tolerance needs a dot
    // that rounds to 1.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString() << " differ by " << angle
                                         << " degrees";
}

} // namespace MathTest
