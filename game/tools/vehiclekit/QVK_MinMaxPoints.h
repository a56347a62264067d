#pragma once
// Two corners of an axis-aligned box: the lowest and the highest x, y and z.
#include "engine/math/Vector3.h"

namespace Game::Tools {

struct QVK_MinMaxPoints {
    Engine::Vector3 min;
    Engine::Vector3 max;

    QVK_MinMaxPoints() = default;
    QVK_MinMaxPoints(const Engine::Vector3& minCorner, const Engine::Vector3& maxCorner) : min(minCorner), max(maxCorner) {}
    // From a box's centre and half-extents.
    static QVK_MinMaxPoints FromCenterExtents(const Engine::Vector3& center, const Engine::Vector3& extents) {
        return {center - extents, center + extents};
    }
};

}  // namespace Game::Tools
