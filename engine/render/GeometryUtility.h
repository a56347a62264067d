#pragma once
// Frustum planes of a camera's matrix and box-against-frustum tests, for culling and on-screen checks.
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

#include <array>
#include <span>

namespace Engine {

class Camera;

namespace GeometryUtility {

// Left, right, bottom, top, near, far; normals point into the frustum.
std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
// True when the box is inside or crosses every plane (conservative: boxes near a corner may pass).
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);

}  // namespace GeometryUtility
}  // namespace Engine
