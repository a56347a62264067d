#pragma once
// Face of the tools for the floors below: a transform reset, a navigation agent's stop and resume, and the
// squared distance the traffic's test spawns compare with squared radii.
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Game::Tools {

class ExtensionMethods2 {
public:
    static void ResetTransformation(Engine::Transform& transform);
    // Only an agent on the navigation mesh is stopped or let go on; it keeps its path.
    static void stopNavmesh(Engine::NavMeshAgent& agent);
    static void resumeNavmesh(Engine::NavMeshAgent& agent);
    static float DistanceRaw(const Engine::Vector3& a, const Engine::Vector3& b) {
        const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
        return x * x + y * y + z * z;
    }
};

}  // namespace Game::Tools
