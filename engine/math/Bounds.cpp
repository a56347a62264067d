/*
 * Tests and grows an axis-aligned box stored as a centre and half-size extents. Queries work on
 * the minimum and maximum corners, while growing either goes back through SetMinMax or changes the
 * extents directly. Comparisons include the boundary, so a point on a face is contained and boxes
 * that merely touch intersect.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <ostream>
#include <utility>

namespace Engine {

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& bounds) {
    // Two opposite corners are enough, because an axis-aligned box that holds both holds
    // everything between them.
    Encapsulate(bounds.center_ - bounds.extents_);
    Encapsulate(bounds.center_ + bounds.extents_);
}

void Bounds::Expand(float amount) {
    // The amount is growth in full size, so half goes to the extents: Expand(2) moves each face
    // out by 1.
    amount *= 0.5f;
    extents_ += Vector3(amount, amount, amount);
}

void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float d;
    return IntersectRay(ray, d);
}

// Writes distance on every path, 0 on a miss. It is measured in multiples of the ray's direction,
// so it is a length when that direction has unit length.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test; an axis the ray runs parallel to only checks that the origin lies within that slab.
    const Vector3 lo = min(), hi = max();
    const Vector3& o = ray.origin();
    const Vector3& d = ray.direction();
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        const float inv = 1.0f / d[i];
        float t0 = (lo[i] - o[i]) * inv, t1 = (hi[i] - o[i]) * inv;
        // A negative direction component meets the high face first; swapping keeps t0 as the entry
        // and t1 as the exit.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tmin) tmin = t0;
        if (t1 < tmax) tmax = t1;
        // tmin is the latest entry and tmax the earliest exit so far; entering one slab after
        // leaving another is a miss. For a box from -1 to 1 on each axis, a ray from (-5, 0, 0)
        // along +x gets 4 and 6, so distance is 4.
        if (tmin > tmax) {
            distance = 0.0f;
            return false;
        }
    }
    // The whole box lies behind the origin.
    if (tmax < 0.0f) {
        distance = 0.0f;
        return false;
    }
    // A negative tmin here means the ray starts inside the box, which counts as a hit at 0.
    distance = tmin > 0.0f ? tmin : 0.0f;
    return true;
}

// A point inside the box comes back unchanged, which makes SqrDistance 0 there.
Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

std::string Bounds::ToString() const {
    return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString();
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) { return os << b.ToString(); }

} // namespace Engine
