/*
 * Cuts a 3D outline into triangles by removing one ear at a time, judging turns by x and z alone.
 * Triangulate and TriangulateVT share the Clip loop and differ in what their callbacks store,
 * while Triangulate2 walks a list of indices that it first puts in the accepted direction. Both
 * routes rely on IsEarTip, which combines the sign of Area with a point-in-triangle test. The
 * first two take the outline in its given order, so it should run counter-clockwise.
 */
#include "game/tools/zonemesh/EarClippingTechnique.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Tools {

using Engine::Vector3;

namespace {

constexpr float kSameSqr = 9.99999944e-11f;

bool Same(const Vector3& a, const Vector3& b) { return Vector3::SqrDistance(a, b) < kSameSqr; }

// Gives the first equal point, so repeated corners share one index.
int IndexOf(const std::vector<Vector3>& points, const Vector3& p) {
    return static_cast<int>(std::find(points.begin(), points.end(), p) - points.begin());
}

float TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    return std::abs(EarClippingTechnique::Area({a, b, c}));
}

}  // namespace

// The position k moves on only after a corner that is no ear; after a cut the next corner slides
// into the same place. A counter-clockwise square gives two ears at k = 0, then the two corners
// left enclose no area, and two failures end the loop. That zero area also keeps the working list
// from shrinking below two.
template <typename F>
void EarClippingTechnique::Clip(const std::vector<Vector3>& points, F&& ear) {
    std::vector<Vector3> working = points;
    const int n = static_cast<int>(points.size());
    for (int k = 0; k < n - 2;) {
        const int count = static_cast<int>(working.size());
        const int at = k % count;
        const Vector3& prev = working[static_cast<std::size_t>(PreviousIndex(at, count))];
        const Vector3& cur = working[static_cast<std::size_t>(at)];
        const Vector3& next = working[static_cast<std::size_t>(NextIndex(at, count))];
        if (IsEarTip(cur, prev, next, working)) {
            // Called before the erase, since the three references point into the working list and
            // would show shifted corners afterwards.
            ear(prev, cur, next);
            working.erase(working.begin() + at);
        } else {
            ++k;
        }
    }
}

std::vector<int> EarClippingTechnique::Triangulate(const std::vector<Vector3>& points) {
    std::vector<int> indices;
    Clip(points, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        for (const Vector3* p : {&a, &b, &c}) indices.push_back(IndexOf(points, *p));
    });
    return indices;
}

std::pair<std::vector<Vector3>, std::vector<int>> EarClippingTechnique::TriangulateVT(const std::vector<Vector3>& points) {
    std::pair<std::vector<Vector3>, std::vector<int>> out;
    Clip(points, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        for (const Vector3* p : {&a, &b, &c}) out.first.push_back(*p);
        const int count = static_cast<int>(out.first.size());
        // Runs from count - 3 to count - 1, the three points just added: 0, 1, 2 for the first ear
        // and 3, 4, 5 for the second.
        for (int i = 3; i >= 1; --i) out.second.push_back(count - i);
    });
    return out;
}

std::vector<Vector3> EarClippingTechnique::Triangulate2(const std::vector<Vector3>& points) {
    std::vector<Vector3> out;
    if (points.size() < 3) return out;
    const int n = static_cast<int>(points.size());
    std::vector<int> order;
    // A positive area means a clockwise outline, whose order is reversed because IsEarTip accepts
    // counter-clockwise corners.
    if (Area(points) > 0)
        for (int i = n - 1; i >= 0; --i) order.push_back(i);
    else
        for (int i = 0; i < n; ++i) order.push_back(i);
    int position = 0;
    while (order.size() > 3) {
        if (FindEarTip(points, order, position) < 0) {
            Engine::Log::Warning("Failed to find ear tip!");
            return out;
        }
        const int count = static_cast<int>(order.size());
        for (int at : {PreviousIndex(position, count), position, NextIndex(position, count)})
            out.push_back(points[static_cast<std::size_t>(order[static_cast<std::size_t>(at)])]);
        order.erase(order.begin() + position);
        // The erase has already moved the following corner into this position, so stepping on
        // passes over it: after cutting corner 0 of five, position 1 holds corner 2.
        position = NextIndex(position, static_cast<int>(order.size()));
    }
    for (int i : order) out.push_back(points[static_cast<std::size_t>(i)]);
    return out;
}

// Sums signed trapezoids between each edge and the x axis. The square (0,0), (0,1), (1,1), (1,0)
// in x and z gives 1, and the opposite order gives -1.
float EarClippingTechnique::Area(const std::vector<Vector3>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3& a = points[i];
        const Vector3& b = points[(i + 1) % points.size()];
        sum += (b.x - a.x) * (a.z + b.z);
    }
    return sum * 0.5f;
}

int EarClippingTechnique::FindEarTip(const std::vector<Vector3>& points, const std::vector<int>& order, int position) {
    const int count = static_cast<int>(order.size());
    const Vector3& prev = points[static_cast<std::size_t>(order[static_cast<std::size_t>(PreviousIndex(position, count))])];
    const Vector3& cur = points[static_cast<std::size_t>(order[static_cast<std::size_t>(position)])];
    const Vector3& next = points[static_cast<std::size_t>(order[static_cast<std::size_t>(NextIndex(position, count))])];
    return IsEarTip(cur, prev, next, points) ? position : -1;
}

bool EarClippingTechnique::IsEarTip(const Vector3& current, const Vector3& previous, const Vector3& next,
                                    const std::vector<Vector3>& points) {
    if (!(Area({previous, current, next}) < 0)) return false;
    for (const Vector3& p : points) {
        // Compared by place and not by index, so repeats of the triangle's corners do not block
        // the ear.
        if (Same(p, previous) || Same(p, current) || Same(p, next)) continue;
        if (IsPointInTriangle(p, previous, current, next)) return false;
    }
    return true;
}

// The three triangles formed with p add up to the whole when p is inside or on an edge, and to
// more when it is outside. For (0,0), (4,0), (0,4) with area 8, point (1,1) gives 2 + 4 + 2 = 8,
// while (4,4) gives 24. The tolerance grows with the areas to absorb rounding.
bool EarClippingTechnique::IsPointInTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const float whole = TriangleArea(a, b, c);
    const float parts = TriangleArea(p, a, b) + TriangleArea(p, b, c) + TriangleArea(p, c, a);
    const float tolerance = std::max(1e-6f * std::max(std::abs(whole), std::abs(parts)), 8 * 1.401298e-45f);
    return std::abs(parts - whole) <= tolerance;
}

}  // namespace Game::Tools
