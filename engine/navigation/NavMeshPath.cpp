/*
 * Copies a path's corners into storage the caller owns, cutting off what does not fit, and empties
 * a path for reuse.
 */
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>

namespace Engine {

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> results) const {
    const size_t n = std::min(results.size(), corners_.size());
    std::copy_n(corners_.begin(), n, results.begin());
    return static_cast<int>(n);
}

int NavMeshPath::GetCornersNonAlloc(Vector3* results, int size) const {
    if (!results || size <= 0) return 0;
    return GetCornersNonAlloc(std::span<Vector3>(results, static_cast<size_t>(size)));
}

// Clearing keeps the vectors' capacity; agent type and mesh generation keep their last values.
void NavMeshPath::ClearCorners() {
    corners_.clear();
    polygons_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

}  // namespace Engine
