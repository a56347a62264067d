#pragma once
// Result of the navigation mesh queries (nearest point, mesh ray, closest edge, path sampling).
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct NavMeshHit {
    Vector3 position = Vector3::positiveInfinity;
    Vector3 normal = Vector3::zero;
    float distance = Mathf::Infinity;
    int mask = 0;  // area bit of the polygon at position
    bool hit = false;
};

}  // namespace Engine
