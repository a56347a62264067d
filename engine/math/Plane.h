#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Points p with Dot(normal, p) + distance == 0; the normal is unit length.
struct Plane {
    constexpr Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& inNormal, float d);
    // Normal follows the left-hand winding a -> b -> c (Cross(b - a, c - a)).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    const Vector3& normal() const { return normal_; }
    float distance() const { return distance_; }
    void SetNormal(const Vector3& n) { normal_ = n.normalized(); }
    void SetDistance(float d) { distance_ = d; }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint);
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);
    void Flip() { normal_ = -normal_; distance_ = -distance_; }
    Plane flipped() const { Plane p = *this; p.Flip(); return p; }
    void Translate(const Vector3& translation) { distance_ += Vector3::Dot(normal_, translation); }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    // True when the ray meets the plane ahead of its origin. enter is the distance along the ray; for a
    // ray parallel to the plane it is 0 and for a plane behind the ray it is negative (and false is returned).
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 normal_{};
    float distance_ = 0.0f;
};

} // namespace Engine
