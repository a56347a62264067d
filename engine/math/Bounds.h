#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace Engine {

// Axis-aligned box stored as centre and half-size.
struct Bounds {
    constexpr Bounds() = default;
    // size is the full size; extents become size / 2.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    constexpr const Vector3& center() const { return center_; }
    constexpr const Vector3& extents() const { return extents_; }
    constexpr Vector3 size() const { return extents_ * 2.0f; }
    constexpr Vector3 min() const { return center_ - extents_; }
    constexpr Vector3 max() const { return center_ + extents_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    void SetExtents(const Vector3& e) { extents_ = e; }
    void SetSize(const Vector3& s) { extents_ = s * 0.5f; }
    void SetMin(const Vector3& v) { SetMinMax(v, max()); }
    void SetMax(const Vector3& v) { SetMinMax(min(), v); }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        extents_ = (max - min) * 0.5f;
        center_ = min + extents_;
    }

    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    // Grows the full size by amount on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // Touching faces count as intersecting.
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to the first hit; a ray starting inside hits at 0.
    bool IntersectRay(const Ray& ray) const;
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // 0 when inside.
    float SqrDistance(const Vector3& point) const;

    // Exact compare of centre and extents (approximate vector equality).
    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center_ == b.center_ && a.extents_ == b.extents_;
    }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
    std::string ToString() const;

private:
    Vector3 center_{};
    Vector3 extents_{};
};

std::ostream& operator<<(std::ostream& os, const Bounds& b);

} // namespace Engine
