/*
 * Damped smoothing, angles, projection, spherical interpolation, turning toward a target and
 * building orthonormal frames for Vector3. Slerp and RotateTowards treat direction and length
 * separately: they rotate a unit vector with RotateAbout, then scale it to the wanted length.
 * Parallel, opposite and near-zero inputs, whose cross product gives no usable axis, are branched
 * off first and fall back to straight-line movement or to an axis from OrthoNormalVector.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// Rotation of unit vector v about unit axis by angle radians (Rodrigues).
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float angle) {
    // The last term in the sum restores the part of v along the axis and vanishes when the two are
    // perpendicular. A quarter turn of (1, 0, 0) about (0, 0, 1) gives (0, 1, 0).
    const float c = std::cos(angle), s = std::sin(angle);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Moves a length toward rhs without passing it: 2 toward 5 by 1 gives 3, and 5 toward 2 by 1 gives
// 4. A negative delta moves it away.
float ClampedMove(float lhs, float rhs, float clampedDelta) {
    const float delta = rhs - lhs;
    if (delta > 0.0f) return lhs + Mathf::Min(delta, clampedDelta);
    return lhs - Mathf::Min(-delta, clampedDelta);
}

} // namespace



std::string Vector3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The lower limit keeps the division that follows finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = change.sqrMagnitude();
    // Shortens the gap but keeps its direction. The target is then rebuilt from the shortened gap,
    // so the motion aims at a nearer point while originalTo keeps the real one for the overshoot
    // test.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    // temp must be computed before this line, as it needs the incoming velocity.
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Overshoot: the output passed the target along the direction of travel.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = zero;
    }
    return output;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero vector has no direction, so the angle is reported as 0.
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    // The axis only picks the sign, positive when the cross product points to its side; the size
    // of the angle does not depend on it.
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) scales it by 6 / 4, giving (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sq = Dot(planeNormal, planeNormal);
    // Without a usable normal nothing is removed. Project returns zero in that case, so the two
    // results still add up to the input.
    if (sq < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sq);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
        const float mag = std::sqrt(sq);
        return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
    }
    return v;
}

Vector3 Vector3::OrthoNormalVector(const Vector3& n) {
    constexpr float kOneOverSqrt2 = 0.70710678118654752f;
    // Expects a unit n. Branching on n.z keeps the square roots away from zero: if |n.z| is at
    // most 0.707, x and y squared add up to about 0.5 or more. For (0, 0, 1) the result is (0, -1,
    // 0).
    if (std::fabs(n.z) > kOneOverSqrt2) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float aMag = a.magnitude(), bMag = b.magnitude();
    if (aMag < kEpsilon || bMag < kEpsilon) return LerpUnclamped(a, b, t);
    // Length is interpolated apart from direction: lengths 1 and 3 at t 0.5 give 2.
    const float mag = Mathf::LerpUnclamped(aMag, bMag, t);
    const float dot = Dot(a, b) / (aMag * bMag);
    // Over such a small angle a straight line stays close to the arc. Together with the opposite
    // case below, this check also keeps the later acos argument within its domain.
    if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 aNorm = a / aMag;
    if (dot < -1.0f + kEpsilon) {
        // Opposite: any perpendicular axis will do, pick a stable one.
        return RotateAbout(aNorm, OrthoNormalVector(aNorm), Mathf::PI * t) * mag;
    }
    // The axis follows the order a, b, so a positive angle turns a toward b.
    const Vector3 axis = Normalize(Cross(a, b));
    return RotateAbout(aNorm, axis, std::acos(dot) * t) * mag;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float cMag = current.magnitude(), tMag = target.magnitude();
    if (cMag > kEpsilon && tMag > kEpsilon) {
        const Vector3 cNorm = current / cMag;
        const Vector3 tNorm = target / tMag;
        const float dot = Dot(cNorm, tNorm);
        if (dot > 1.0f - kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
        if (dot < -1.0f + kEpsilon) {
            // Opposite vectors share no unique turning plane, so a perpendicular axis is picked;
            // the length moves under its own limit.
            return RotateAbout(cNorm, OrthoNormalVector(cNorm), maxRadiansDelta) *
                   ClampedMove(cMag, tMag, maxMagnitudeDelta);
        }
        const float angle = std::acos(dot);
        const Vector3 axis = Normalize(Cross(cNorm, tNorm));
        // Capping at the remaining angle stops the turn at the target direction. From (1, 0, 0) to
        // (0, 2, 0) with limits 0.5 and 0.25, the result is turned by 0.5 radians and has length
        // 1.25.
        return RotateAbout(cNorm, axis, Mathf::Min(maxRadiansDelta, angle)) * ClampedMove(cMag, tMag, maxMagnitudeDelta);
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    float mag = normal.magnitude();
    if (mag > kEpsilon) normal /= mag;
    else normal = {1.0f, 0.0f, 0.0f};
    // Removes the part along the normal, which works only because the normal has unit length by
    // now. With normal (1, 0, 0), tangent (1, 1, 0) becomes (0, 1, 0).
    tangent -= normal * Dot(normal, tangent);
    mag = tangent.magnitude();
    // Nothing is left when the tangent was zero or parallel to the normal, so a perpendicular one
    // is made up.
    if (mag < kEpsilon) tangent = OrthoNormalVector(normal);
    else tangent /= mag;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Relies on the call above having made normal and tangent unit length and perpendicular.
    binormal -= normal * Dot(normal, binormal) + tangent * Dot(tangent, binormal);
    const float mag = binormal.magnitude();
    // The cross product is used only if the given binormal lay in the plane of the other two;
    // otherwise it keeps its own side, so the frame's handedness follows the input.
    if (mag < kEpsilon) binormal = Cross(normal, tangent);
    else binormal /= mag;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) { return os << v.ToString(); }

} // namespace Engine
