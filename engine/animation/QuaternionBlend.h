#pragma once
// Weighted quaternion mixing shared by the pose and foot blending: sums on one hemisphere, normalised once.
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine::QuaternionBlend {

inline float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

inline Quaternion NormalizeOr(const Quaternion& q, const Quaternion& fallback) {
    const float len2 = Dot(q, q);
    if (len2 < 1e-12f) return fallback;
    const float inv = 1.0f / std::sqrt(len2);
    return Quaternion(q.x * inv, q.y * inv, q.z * inv, q.w * inv);
}

inline Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    const float s = Dot(a, b) < 0.0f ? -t : t;
    const float r = 1.0f - t;
    return NormalizeOr(Quaternion(a.x * r + b.x * s, a.y * r + b.y * s, a.z * r + b.z * s, a.w * r + b.w * s), a);
}

// Adds w·q to acc, on the same hemisphere as ref.
inline void Accumulate(Quaternion& acc, const Quaternion& q, float w, const Quaternion& ref) {
    const float s = Dot(q, ref) < 0.0f ? -w : w;
    acc.x += q.x * s;
    acc.y += q.y * s;
    acc.z += q.z * s;
    acc.w += q.w * s;
}

}  // namespace Engine::QuaternionBlend
