/*
 * Provides an integer vector for exact coordinates, such as cells of a grid, with the hash that
 * lets it be a key in unordered containers. It widens to Vector3 implicitly, but the way back must
 * name its rounding through FloorToInt, CeilToInt or RoundToInt. Arithmetic stays in int, so
 * results must fit that type, lengths included, since they are squared before becoming float.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // float holds whole numbers exactly only up to 16777216; beyond that neighbouring cells can
    // turn into the same position.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    int& operator[](int index) {
        switch (index) { case 0: return x; case 1: return y; case 2: return z; }
        Detail::ThrowIndexOutOfRange("Vector3Int");
    }
    int operator[](int index) const {
        switch (index) { case 0: return x; case 1: return y; case 2: return z; }
        Detail::ThrowIndexOutOfRange("Vector3Int");
    }
    void Set(int newX, int newY, int newZ) { x = newX; y = newY; z = newZ; }

    // The sum must fit an int, as signed overflow is undefined. One component of 46341 is already
    // too much: its square is 2147488281, above 2147483647.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    // The cast comes after the integer sum, so the range limit of sqrMagnitude() applies here and
    // in Distance too.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The lower bound is applied first and the upper one last, so max wins if the bounds are
    // crossed. With bounds 0 and 10, x 12 becomes 10 and x -3 becomes 0.
    void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
        z = Mathf::Min(max.z, Mathf::Max(min.z, z));
    }
    std::string ToString() const;  // "(1, 2, 3)"

    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    // Multiplies component by component, the same result as Scale; it is not a dot product.
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // The factor is an int, so a float argument is truncated on the way in: (2, 2, 2) * 1.5f stays
    // (2, 2, 2). Convert to Vector3 first for fractional scaling.
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return {a.x * d, a.y * d, a.z * d}; }
    // Truncates towards zero, unlike flooring: (7, -7, 1) / 2 is (3, -3, 0). d must not be 0.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3Int& operator+=(const Vector3Int& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3Int& operator-=(const Vector3Int& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // Exact, and it must keep reading the same fields as the std::hash below, so that equal
    // vectors hash alike.
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) { return !(a == b); }

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

std::ostream& operator<<(std::ostream& os, const Vector3Int& v);

} // namespace Engine

template <>
struct std::hash<Engine::Vector3Int> {
    std::size_t operator()(const Engine::Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>()(v.x);
        // Multiplication binds tighter than ^, so the running hash is scaled before the next
        // component is mixed in. That makes position count: where std::hash<int> returns its
        // argument, (0, 1, 0) gives 1000003 and (0, 0, 1) gives 1. Unsigned wrap-around is well
        // defined.
        h = h * 1000003u ^ std::hash<int>()(v.y);
        return h * 1000003u ^ std::hash<int>()(v.z);
    }
};
