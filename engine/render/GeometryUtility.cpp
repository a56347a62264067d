/*
 * Derives the six planes of a view volume from a clip matrix and tests boxes against them. The
 * camera overload passes its matrix to the matrix one.
 */
#include "engine/render/GeometryUtility.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace Engine::GeometryUtility {
namespace {

Plane FromRow(const Vector4& p) {
    const Vector3 n(p.x, p.y, p.z);
    const float length = n.magnitude();
    if (length <= 0.0f) return Plane(Vector3::up, 0.0f);
    // The distance is scaled along with the normal, so plane distances stay in world units.
    return Plane(n / length, p.w / length);
}

}  // namespace

std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A clip point is inside when -w <= x <= w, so row 3 plus row 0 gives the left plane and row 3
    // minus row 0 the right.
    return {FromRow(r3 + r0), FromRow(r3 - r0), FromRow(r3 + r1),
            FromRow(r3 - r1), FromRow(r3 + r2), FromRow(r3 - r2)};
}

bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    const Vector3& c = bounds.center();
    const Vector3& e = bounds.extents();
    for (const Plane& plane : planes) {
        const Vector3& n = plane.normal();
        // Distance of the box corner furthest along the normal.
        const float reach = std::abs(n.x) * e.x + std::abs(n.y) * e.y + std::abs(n.z) * e.z;
        // With the centre 3 behind a plane and a reach of 2, the sum is -1 and the box is out.
        if (Vector3::Dot(n, c) + plane.distance() + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace Engine::GeometryUtility


namespace Engine::GeometryUtility {

std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.worldToProjectionMatrix());
}

}  // namespace Engine::GeometryUtility
