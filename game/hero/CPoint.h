#pragma once
// One point of the rope's helix in cylindrical coordinates around the rope's axis (z toward the target).
#include "engine/math/Vector3.h"

#include <cmath>

namespace RopeNamespace {

class CPoint {
public:
    float z = 0.0f;    // distance along the rope
    float r = 0.0f;    // radius, never negative
    float phi = 0.0f;  // angle, radians

    CPoint() = default;
    CPoint(float radius, float angle, float along) : z(along), phi(angle) { SetR(radius); }

    float x() const { return r * std::cos(phi); }
    float y() const { return r * std::sin(phi); }
    Engine::Vector3 ToVector3() const { return {x(), y(), z}; }
    // A radius of 0 or less stores 0.
    void SetR(float radius) { r = radius > 0.0f ? radius : 0.0f; }
    // The same point with its radius shrunk by the progress (1: on the axis).
    CPoint decreaseR(float progress) const { return CPoint(r * (1.0f - progress), phi, z); }
};

}  // namespace RopeNamespace
