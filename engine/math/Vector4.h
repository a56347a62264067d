/*
 * Provides a four-float vector that treats w as an ordinary fourth component in lengths, dot
 * products and comparisons. It converts implicitly from and to the smaller vectors, filling with 0
 * or cutting off. Normalize, Distance and operator== build on sqrMagnitude, so they share its
 * handling of w. As with Vector3, operator== has a tolerance and Equals has none.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <iosfwd>
#include <string>

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Lengths up to this normalise to zero, and its square is the limit that operator== uses.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w becomes 0, not 1, so code that needs a homogeneous point has to pass w itself.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // Implicit both ways; missing components are 0, extra ones dropped.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // Needed beside the Vector3 overload because an implicit conversion may use only one
    // user-defined step, and going through Vector3 would take two.
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Cuts w off without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6). A projected point needs
    // that division before the conversion.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    // Index 0..3; anything else throws std::out_of_range.
    float& operator[](int index) {
        switch (index) { case 0: return x; case 1: return y; case 2: return z; case 3: return w; }
        Detail::ThrowIndexOutOfRange("Vector4");
    }
    float operator[](int index) const {
        switch (index) { case 0: return x; case 1: return y; case 2: return z; case 3: return w; }
        Detail::ThrowIndexOutOfRange("Vector4");
    }

    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Works on a copy, so this vector is unchanged; short input gives zero as in Normalize().
    Vector4 normalized() const {
        Vector4 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        const float mag = magnitude();
        // mag is taken once, before the components change; (1, 1, 1, 1) has mag 2 and becomes 0.5
        // in each. A NaN length fails the comparison and also ends as zero.
        if (mag > kEpsilon) { x /= mag; y /= mag; z /= mag; w /= mag; }
        else { x = y = z = w = 0.0f; }
    }

    // Exact, so NaN matches nothing, while equal infinities match, which operator== cannot manage
    // because their difference is NaN.
    constexpr bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    std::string ToString() const;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    // Clamps t and leaves the arithmetic to LerpUnclamped, so the two agree for t in 0..1.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0..1 continues the line past its ends: w going from 0 to 10 with t 1.2 gives 12.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Returns target exactly once it is within reach, so repeated calls settle there. From the
    // origin to (0, 3, 0, 4), a step of 1 gives (0, 0.6, 0, 0.8) and a step of 5 arrives. A
    // negative step moves away.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    // The part of a along b; b may have any length because its square is divided out. (3, 4, 0, 0)
    // on (2, 0, 0, 0) gives 6 / 4 = 1.5 times b, which is (3, 0, 0, 0).
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Each component is chosen separately, so the result may mix both inputs.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
    constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // Approximate: squared distance below 1e-10.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

    // Declared here and defined below the struct, because the type must be complete before a
    // constexpr object of it can be made.
    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

std::ostream& operator<<(std::ostream& os, const Vector4& v);

} // namespace Engine
