/*
 * Text output, stepping and damped smoothing toward a target, angles in degrees and length
 * limiting for Vector2. MoveTowards and Angle return early when a length they would divide by is
 * zero or tiny. SmoothDamp carries its motion from call to call in the velocity reference.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {



std::string Vector2::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
    return buf;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const float dx = target.x - current.x, dy = target.y - current.y;
    const float sq = dx * dx + dy * dy;
    // Lands exactly on a target within reach. A negative delta skips that test and moves away from
    // the target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sq);
    return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of e^-x; it stays within 0 and 1 for x >= 0, so a long time step
    // cannot blow up the result.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    const Vector2 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = change.sqrMagnitude();
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // A positive dot means the output went past the real target, so it snaps there and stops.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = {0.0f, 0.0f};
    }
    return output;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the ratio just beyond 1, where acos gives NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float unsignedAngle = Angle(from, to);
    // The 2-D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90.
    return unsignedAngle * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
        const float mag = std::sqrt(sq);
        return {v.x / mag * maxLength, v.y / mag * maxLength};
    }
    return v;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << v.ToString(); }

} // namespace Engine
