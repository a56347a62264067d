#pragma once
// Small hand-made navigation worlds for the tests: a floor with walls, strips and obstacles.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshWorld.h"

#include <cmath>
#include <cstdint>

namespace NavTest {

using Engine::Vector3;

inline Engine::NavMeshBuildSource Box(const Vector3& center, const Vector3& size, int area = 0, float yawDeg = 0) {
    Engine::NavMeshBuildSource s;
    s.shape = Engine::NavMeshBuildSourceShape::Box;
    s.transform = Engine::Matrix4x4::TRS(center, Engine::Quaternion::Euler(0, yawDeg, 0), Vector3::one);
    s.size = size;
    s.area = area;
    return s;
}

inline Engine::NavMeshBuildSource Modifier(const Vector3& center, const Vector3& size, int area) {
    Engine::NavMeshBuildSource s = Box(center, size, area);
    s.shape = Engine::NavMeshBuildSourceShape::ModifierBox;
    return s;
}

// Floor of size x size metres with its top at y = 0, centred on the origin.
inline Engine::NavMeshBuildSource Floor(float size = 30.0f) { return Box({0, -0.5f, 0}, {size, 1, size}); }

// A wall along x at z = 0, from x0 to x1, one metre thick and three high.
inline Engine::NavMeshBuildSource WallX(float x0, float x1, float z = 0.0f) {
    return Box({0.5f * (x0 + x1), 1.5f, z}, {x1 - x0, 3, 1});
}

inline float PathLength(const Engine::NavMeshPath& p) {
    float d = 0;
    for (size_t i = 1; i < p.corners().size(); ++i) d += Vector3::Distance(p.corners()[i - 1], p.corners()[i]);
    return d;
}

// Whether the segment a-b crosses the x/z rectangle [x0,x1] x [z0,z1].
inline bool SegmentCrossesRect(Vector3 a, Vector3 b, float x0, float x1, float z0, float z1) {
    for (int i = 0; i <= 100; ++i) {
        const Vector3 p = Vector3::Lerp(a, b, static_cast<float>(i) / 100.0f);
        if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) return true;
    }
    return false;
}

inline bool PathCrossesRect(const Engine::NavMeshPath& p, float x0, float x1, float z0, float z1) {
    for (size_t i = 1; i < p.corners().size(); ++i)
        if (SegmentCrossesRect(p.corners()[i - 1], p.corners()[i], x0, x1, z0, z1)) return true;
    return false;
}

inline Engine::NavMeshQueryFilter AllAreas(int agentType = 0) {
    Engine::NavMeshQueryFilter f;
    f.SetAgentTypeID(agentType);
    f.SetAreaMask(-1);
    return f;
}

inline Engine::NavMeshQueryFilter Without(int areaIndex, int agentType = 0) {
    Engine::NavMeshQueryFilter f = AllAreas(agentType);
    f.SetAreaMask(~(1 << areaIndex));
    return f;
}

}  // namespace NavTest
