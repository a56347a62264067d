/*
 * Rays in 3-D and 2-D, each an origin plus a direction that constructor and setter both normalise,
 * so the distance given to GetPoint is measured in the same units as the origin.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace Engine {

// Half-line; the direction is always stored normalised.
struct Ray {
    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

    const Vector3& origin() const { return origin_; }
    const Vector3& direction() const { return direction_; }
    void SetOrigin(const Vector3& o) { origin_ = o; }
    void SetDirection(const Vector3& d) { direction_ = d.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }
    std::string ToString() const;

private:
    Vector3 origin_{};
    Vector3 direction_{};
};

struct Ray2D {
    // Leaves the direction zero, so GetPoint gives the origin at any finite distance until a
    // direction is set.
    constexpr Ray2D() = default;
    Ray2D(const Vector2& origin, const Vector2& direction) : origin_(origin), direction_(direction.normalized()) {}
    const Vector2& origin() const { return origin_; }
    const Vector2& direction() const { return direction_; }
    void SetOrigin(const Vector2& o) { origin_ = o; }
    // A vector no longer than 1e-5 is stored as zero, not unit length; (3, 4) is stored as (0.6,
    // 0.8).
    void SetDirection(const Vector2& d) { direction_ = d.normalized(); }
    Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector2 origin_{};
    Vector2 direction_{};
};

std::ostream& operator<<(std::ostream& os, const Ray& r);

} // namespace Engine
