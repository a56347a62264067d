/*
 * Holds the non-inline parts of the four-float vector: text output, stepping and projection.
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Engine {



std::string Vector4::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return buf;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 d = target - current;
    const float sq = d.sqrMagnitude();
    // Without the zero test the next line would divide by zero.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sq = Dot(b, b);
    // A near-zero b has no usable direction, so the projection is zero rather than a division by
    // almost nothing.
    if (sq < Mathf::Epsilon) return zero;
    return b * (Dot(a, b) / sq);
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) { return os << v.ToString(); }

} // namespace Engine
