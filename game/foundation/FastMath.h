#pragma once
// 2-D geometry of the screen marks (x and y; z rides along).
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Game::Tools {

class FastMath {
public:
    // Segments a1–a2 and b1–b2 in x and y. The point starts at zero and becomes a1 + t × (a2 − a1) on a hit.
    static bool Intersects(const Engine::Vector3& a1, const Engine::Vector3& a2, const Engine::Vector3& b1,
                           const Engine::Vector3& b2, Engine::Vector3& intersection);
    // The first crossing of the segment with the rectangle's right, left, top, then bottom edge; zero when none.
    static Engine::Vector3 LineIntersectionRect(const Engine::Vector3& start, const Engine::Vector3& end,
                                                const Engine::Rect& rect);
    // Edges included; z plays no part.
    static bool PointInRect(const Engine::Vector3& position, const Engine::Rect& rect);
    // The vector scaled to the length; a vector no longer than 0.00001 gives zero.
    static Engine::Vector3 SetVectorLength(const Engine::Vector3& vector, float length);
};

}  // namespace Game::Tools
