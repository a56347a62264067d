/*
 * Segment and rectangle tests in the x-y plane, plus vector scaling. LineIntersectionRect runs
 * Intersects against one edge after another; the functions share no state.
 */
#include "game/foundation/FastMath.h"

namespace Game::Tools {

bool FastMath::Intersects(const Engine::Vector3& a1, const Engine::Vector3& a2, const Engine::Vector3& b1,
                          const Engine::Vector3& b2, Engine::Vector3& intersection) {
    intersection = Engine::Vector3();
    float dax = a2.x - a1.x, day = a2.y - a1.y;
    float dbx = b2.x - b1.x, dby = b2.y - b1.y;
    float d = dax * dby - day * dbx;
    // A zero cross product means parallel segments or one of zero length. Overlapping segments on
    // one line therefore count as no hit.
    if (d == 0.0f) return false;
    // For (0,0)–(4,4) against (0,4)–(4,0), d is -32 and both t and u are 0.5, so the hit is (2,2).
    // Both must lie in 0 … 1, ends included.
    float t = ((b1.x - a1.x) * dby - (b1.y - a1.y) * dbx) / d;
    if (t < 0.0f || t > 1.0f) return false;
    float u = (day * (b1.x - a1.x) - dax * (b1.y - a1.y)) / d;
    if (u < 0.0f || u > 1.0f) return false;
    intersection = a1 + (a2 - a1) * t;
    return true;
}

Engine::Vector3 FastMath::LineIntersectionRect(const Engine::Vector3& start, const Engine::Vector3& end,
                                               const Engine::Rect& rect) {
    const float left = rect.xMin(), right = rect.xMin() + rect.width();
    const float bottom = rect.yMin(), top = rect.yMin() + rect.height();
    const Engine::Vector3 edges[4][2] = {
        {{right, bottom, 0}, {right, top, 0}},
        {{left, bottom, 0}, {left, top, 0}},
        {{left, top, 0}, {right, top, 0}},
        {{left, bottom, 0}, {right, bottom, 0}},
    };
    Engine::Vector3 point;
    // The edge order decides the result: a segment crossing both the left and right edges returns
    // the point on the right.
    for (const auto& edge : edges) {
        if (Intersects(start, end, edge[0], edge[1], point)) return point;
    }
    return Engine::Vector3();
}

bool FastMath::PointInRect(const Engine::Vector3& position, const Engine::Rect& rect) {
    return rect.xMin() <= position.x && position.x <= rect.xMin() + rect.width() && rect.yMin() <= position.y &&
           position.y <= rect.yMin() + rect.height();
}

Engine::Vector3 FastMath::SetVectorLength(const Engine::Vector3& vector, float length) {
    float magnitude = vector.magnitude();
    // Guards the division below against a zero or tiny magnitude. Otherwise (3,4,0) with length 10
    // is multiplied by 2.
    if (magnitude <= 0.00001f) return Engine::Vector3();
    return vector * (length / magnitude);
}

}  // namespace Game::Tools
