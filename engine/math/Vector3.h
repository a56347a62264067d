/*
 * Provides a three-float vector value and its arithmetic, largely constexpr so that constants and
 * simple expressions can be worked out at compile time. The normalising members both go through
 * the static Normalize, which shares kEpsilon with the approximate operator==, while Equals
 * compares without tolerance. Set, the one-argument Scale, the no-argument Normalize and the
 * compound operators change the object in place. The named constants are declared in the struct
 * and defined after it, where the type is complete.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>
#include <iosfwd>
#include <string>

namespace Engine {

// Left-handed, Y up, +Z forward, +X right.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Serves two tests: Normalize divides only by lengths above it, and operator== compares
    // squared distances with its square. Changing it moves both.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Implicit both ways, z dropped or 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr operator Vector2() const { return {x, y}; }

    // Index 0..2; anything else throws std::out_of_range.
    float& operator[](int index) {
        switch (index) { case 0: return x; case 1: return y; case 2: return z; }
        Detail::ThrowIndexOutOfRange("Vector3");
    }
    float operator[](int index) const {
        switch (index) { case 0: return x; case 1: return y; case 2: return z; }
        Detail::ThrowIndexOutOfRange("Vector3");
    }

    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

    // Skips the square root, so compare it with a squared limit: a length below 5 is
    // sqrMagnitude() < 25.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const { return Normalize(*this); }
    // Too short vectors (length <= 1e-5) become zero.
    void Normalize() { *this = Normalize(*this); }
    // Divides by the length, so (3, 0, 4) with mag 5 gives (0.6, 0, 0.8). Callers must be ready
    // for a zero vector instead of a unit one. A NaN component also ends in zero, because the
    // comparison with kEpsilon is then false.
    static Vector3 Normalize(const Vector3& v) {
        const float mag = v.magnitude();
        if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag};
        return {0.0f, 0.0f, 0.0f};
    }

    // Exact component compare (operator== is the approximate one).
    constexpr bool Equals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    std::string ToString() const;  // "(1.00, 2.00, 3.00)"

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments sets the sign: Cross(right, up) is (0, 0, 1), which is forward, and
    // Cross(up, right) is back. Parallel vectors give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Orders distances the same way as Distance but without the square root; test it against the
    // square of a radius.
    static constexpr float SqrDistance(const Vector3& a, const Vector3& b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz;
    }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    // Clamping t keeps the result between a and b: from x 2 to x 6, t 0.25 gives 3 and t 2 gives
    // 6.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Extrapolates when t leaves 0..1: from x 2 to x 6, t 1.5 gives 8 and t -0.5 gives 0.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps along the straight line to target without passing it. From the origin to (3, 0, 4)
    // with a step of 2, sq is 25 and dist is 5, so the result is (1.2, 0, 1.6). A negative step
    // moves away from target.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        const float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
        const float sq = dx * dx + dy * dy + dz * dz;
        // The zero test keeps the division by dist below from being 0 / 0. The sign test is needed
        // because squaring loses the sign: a step of -5 at distance 5 would otherwise count as
        // arriving instead of backing off.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        const float dist = std::sqrt(sq);
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
                current.z + dz / dist * maxDistanceDelta};
    }
    // The smooth-damp law applied to the vector (change clamped by length, overshoot tested along the path).
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Unsigned angle in degrees, 0..180; 0 when either vector is (near) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, negative when from x to points against axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Mirrors inDirection at the plane with normal inNormal, which must have unit length for the
    // factor 2 to be right. (1, -1, 0) against up gives f = 2 and the result (1, 1, 0).
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        const float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y, f * inNormal.z + inDirection.z};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Changes this vector, whereas the two-argument Scale above returns a new one.
    void Scale(const Vector3& s) { x *= s.x; y *= s.y; z *= s.z; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Works component by component, so the result can be neither input: (1, 5, 0) and (2, 3, 0)
    // give (1, 3, 0), the low corner of the box around both.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Spherical interpolation of direction, linear of length; t clamped to [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns current towards target by at most maxRadiansDelta (radians) and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Normalises normal; makes tangent (and binormal) unit and perpendicular to the ones before.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
    // Some unit vector perpendicular to the unit vector n.
    static Vector3 OrthoNormalVector(const Vector3& n);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    // A zero d does not throw: with IEEE floats the components become infinite, or NaN where they
    // were 0.
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // Approximate: squared distance below 1e-10.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        // The tolerance makes equality non-transitive: x values 0, 0.000008 and 0.000016 match
        // their neighbours, but the first and last differ. Infinite components never match, since
        // infinity minus infinity is NaN; Equals does accept two equal infinities.
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

    // Only declared here, because a constexpr member of the struct's own type cannot be
    // initialised while that type is still incomplete.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 right;
    static const Vector3 left;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;
};

// inline lets each source file that includes this header share one definition, and constexpr
// initialisation makes the constants usable from other static initialisers.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

std::ostream& operator<<(std::ostream& os, const Vector3& v);

} // namespace Engine
