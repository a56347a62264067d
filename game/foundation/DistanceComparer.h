#pragma once
// Orders components by their squared distance from playerPosition, nearest first (the searches that mark the
// nearest pooled objects, and the missions' nearest points).
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace Game::GlobalComponent {

template <typename T>
class DistanceComparer {
public:
    Engine::Vector3 playerPosition;

    // Negative when a is nearer, 0 when equal, positive when farther; an undefined distance counts as smallest.
    float Compare(const T* a, const T* b) const {
        float da = Engine::Vector3::SqrDistance(playerPosition, a->transform()->position());
        float db = Engine::Vector3::SqrDistance(playerPosition, b->transform()->position());
        if (std::isnan(da)) return std::isnan(db) ? 0.0f : -1.0f;
        if (std::isnan(db)) return 1.0f;
        return da - db;
    }
    bool operator()(const T* a, const T* b) const { return Compare(a, b) < 0.0f; }
};

}  // namespace Game::GlobalComponent
