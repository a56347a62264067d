/*
 * Keeps a plane as a unit normal plus an offset and answers side, nearest-point and ray queries
 * from the signed distance of a point.
 */
#include "engine/math/Plane.h"

namespace Engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) { SetNormalAndPosition(inNormal, inPoint); }

Plane::Plane(const Vector3& inNormal, float d) : normal_(inNormal.normalized()), distance_(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
    normal_ = inNormal.normalized();
    distance_ = -Vector3::Dot(normal_, inPoint);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
    normal_ = Vector3::Cross(b - a, c - a).normalized();
    distance_ = -Vector3::Dot(normal_, a);
}

bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
    const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
    // A point exactly on the plane counts with the negative side, as it does in GetSide.
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal_ * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = Vector3::Dot(ray.direction(), normal_);
    // Solves Dot(normal, origin + t * direction) + distance = 0 for t. From 5 above the plane y =
    // 0 looking straight down, ndot is -5 and vdot is -1, so enter is 5.
    const float ndot = -Vector3::Dot(ray.origin(), normal_) - distance_;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

} // namespace Engine
