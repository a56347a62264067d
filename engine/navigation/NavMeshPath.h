#pragma once
// A calculated path: its corners, whether it reaches the target, and the polygons it runs through
// (what an agent needs to follow it). Reused objects keep their storage, so recalculating into the
// same path does not allocate once it has grown.
#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

class NavMeshPath {
public:
    NavMeshPathStatus status() const { return status_; }
    const std::vector<Vector3>& corners() const { return corners_; }
    int cornerCount() const { return static_cast<int>(corners_.size()); }
    // Copies up to results.size() corners; answers how many were copied.
    int GetCornersNonAlloc(std::span<Vector3> results) const;
    int GetCornersNonAlloc(Vector3* results, int size) const;
    void ClearCorners();

    // What the path was calculated on, for agents that are given it.
    int agentTypeID() const { return agentTypeID_; }
    const std::vector<std::uint32_t>& polygons() const { return polygons_; }
    std::uint64_t meshGeneration() const { return meshGeneration_; }

private:
    friend class NavMeshWorld;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners_;
    std::vector<std::uint32_t> polygons_;
    int agentTypeID_ = -1;
    std::uint64_t meshGeneration_ = 0;
};

}  // namespace Engine
