/*
 * Integer vector that converts implicitly to Vector2, while the way back goes through the floor,
 * ceil or round helpers. Arithmetic stays in int, and lengths and distances come out as float.
 * Equality is exact and the std::hash specialisation at the end agrees with it, so the type can
 * serve as a key in unordered containers.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace Engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Lets an integer vector be passed where a Vector2 is expected. Values beyond 2^24 in size may
    // be rounded, as a float cannot hold each int there.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    int& operator[](int index) {
        switch (index) { case 0: return x; case 1: return y; }
        Detail::ThrowIndexOutOfRange("Vector2Int");
    }
    int operator[](int index) const {
        switch (index) { case 0: return x; case 1: return y; }
        Detail::ThrowIndexOutOfRange("Vector2Int");
    }
    void Set(int newX, int newY) { x = newX; y = newY; }

    // The sum of squares must fit in an int; with 32 bits a single component of 46341 is already
    // too large.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // The sum is formed in int before the cast, so the same range limit applies.
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
    void Clamp(const Vector2Int& min, const Vector2Int& max) {
        // The lower bound is applied first, so max wins if the bounds cross: x 5 with min 8 and
        // max 3 ends as 3.
        x = Mathf::Max(min.x, x); x = Mathf::Min(max.x, x);
        y = Mathf::Max(min.y, y); y = Mathf::Min(max.y, y);
    }
    std::string ToString() const;  // "(1, 2)"

    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        // Only the difference has to fit in an int, because the squaring is done in float.
        const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    // Floors instead of truncating as a cast would: -0.5 becomes -1, not 0.
    static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
    // Integer division truncates toward zero, so (-3, 3) / 2 is (-1, 1). d must not be zero.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int d) { return {a.x / d, a.y / d}; }
    constexpr Vector2Int& operator+=(const Vector2Int& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2Int& operator-=(const Vector2Int& o) { x -= o.x; y -= o.y; return *this; }
    // Exact between two integer vectors; against a Vector2 the implicit conversion selects that
    // type's approximate ==.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) { return !(a == b); }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

std::ostream& operator<<(std::ostream& os, const Vector2Int& v);

} // namespace Engine

template <>
struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(const Engine::Vector2Int& v) const noexcept {
        // Packs x into the upper 32 bits and y into the lower ones. The unsigned cast stops a
        // negative y from sign-extending over x: (1, -1) packs to 0x00000001FFFFFFFF, so different
        // vectors stay different until the final hash.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
    }
};
