/*
 * Two-component float vector with the arithmetic, comparison, interpolation and geometry that the
 * 2-D types build on. Short operations are inline and the longer ones are only declared here. Two
 * tolerances are in play: kEpsilon decides when a vector is too short to normalise and when ==
 * treats two vectors as equal, while kEpsilonNormalSqrt guards the division in Angle.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>
#include <iosfwd>
#include <string>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // A length limit in Normalize; operator== squares it to match a squared distance.
    static constexpr float kEpsilon = 0.00001f;
    // Compared with the product of two lengths, so short vectors still get an angle: two of length
    // 1e-6 give 1e-12, well above the limit.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Index 0..1; anything else throws std::out_of_range.
    float& operator[](int index) {
        switch (index) { case 0: return x; case 1: return y; }
        Detail::ThrowIndexOutOfRange("Vector2");
    }
    float operator[](int index) const {
        switch (index) { case 0: return x; case 1: return y; }
        Detail::ThrowIndexOutOfRange("Vector2");
    }

    void Set(float newX, float newY) { x = newX; y = newY; }

    // Avoids the square root, which is enough for comparing lengths as long as the limit is
    // squared too.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Works on a copy, so this vector keeps its length.
    Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    // Too short vectors become zero.
    void Normalize() {
        // Taken once before x changes, as both divisions need the original length. (6, 8) has
        // length 10 and becomes (0.6, 0.8).
        const float mag = magnitude();
        if (mag > kEpsilon) { x /= mag; y /= mag; }
        else { x = 0.0f; y = 0.0f; }
    }

    // Exact component compare (operator== is the approximate one).
    bool Equals(const Vector2& o) const { return x == o.x && y == o.y; }
    std::string ToString() const;  // "(1.00, 2.00)"

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        // Keeps the result between a and b: t 1.5 acts as 1.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Extrapolates when t leaves [0, 1]: from (0, 0) to (2, 0), t 1.5 gives (3, 0).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // The caller keeps currentVelocity between calls and passes it back each time. The target
    // comes by value because the body adjusts it.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Unsigned angle in degrees, 0..180.
    static float Angle(const Vector2& from, const Vector2& to);
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Needs a unit-length inNormal for a true mirror image. For (1, -1) and normal (0, 1), f is 2
    // and the result is (1, 1).
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
        const float f = -2.0f * Dot(inNormal, inDirection);
        return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y};
    }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Changes this vector, while the static overload returns a new one.
    void Scale(const Vector2& s) { x *= s.x; y *= s.y; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Works per component, so the result may equal neither input: (1, 4) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    // Under IEEE float rules a zero d yields infinities or NaN, not an error.
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    // Component-wise, as for 2-D vectors only.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    // Approximate: squared distance below 1e-10.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        // The tolerance makes equality non-transitive: of three points spaced 0.8e-5 apart on a
        // line, neighbours match but the two ends do not. Two equal infinite components also
        // compare unequal, since their difference is NaN; Equals treats them as equal.
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

    // These constants are only declared here; their constexpr definitions follow the struct, where
    // the type is complete.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

std::ostream& operator<<(std::ostream& os, const Vector2& v);

} // namespace Engine
