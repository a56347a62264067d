/*
 * Cuts an outline into triangle indices in two separate ways and can build a mesh from either.
 * Triangulate walks round the outline under a try budget and cuts corners that IsEarTip accepts,
 * while CornerSearch rescans from the start after each cut and asks only that no other corner lies
 * in the triangle. Both look up the cut corners in the input, so the indices match the vertices
 * MakeMesh stores.
 */
#include "game/tools/zonemesh/EarClippingTechnique2.h"

#include <algorithm>

namespace Game::Tools {

using Engine::Vector3;

namespace {

int IndexOf(const std::vector<Vector3>& points, const Vector3& p) {
    return static_cast<int>(std::find(points.begin(), points.end(), p) - points.begin());
}

// The vertices go in before the triangles that index them, and the normals come last because they
// are derived from both.
std::shared_ptr<Engine::Mesh> MakeMesh(const std::vector<Vector3>& points, std::vector<int> triangles) {
    auto mesh = Engine::Mesh::Create();
    mesh->SetVertices(points);
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

std::vector<int> EarClippingTechnique2::Triangulate(const std::vector<Vector3>* points) {
    std::vector<int> indices;
    if (!points || points->size() < 3) return indices;
    std::vector<Vector3> working = *points;
    int nv = static_cast<int>(working.size());
    // Starting at the last corner makes the first pass wrap, so the first corner tried as a tip is
    // 0, with the last corner before it.
    int v = nv - 1;
    int budget = 2 * nv;
    while (budget >= 1 && nv >= 3) {
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        --budget;
        if (!IsEarTip(working, u, v, w)) continue;
        for (int at : {u, v, w}) indices.push_back(IndexOf(*points, working[static_cast<std::size_t>(at)]));
        working.erase(working.begin() + v);
        --nv;
        // Each cut changes the outline and may open new ears, so the search gets two full rounds
        // of the smaller outline.
        budget = 2 * nv;
    }
    // Reversing the list also reverses each triangle, from counter-clockwise to clockwise. A
    // counter-clockwise square collects 3, 0, 1, 1, 2, 3 and returns 3, 2, 1, 1, 0, 3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

std::shared_ptr<Engine::Mesh> EarClippingTechnique2::GenerateMesh(const std::vector<Vector3>& points) {
    return MakeMesh(points, Triangulate(&points));
}

std::vector<int> EarClippingTechnique2::CornerSearch(const std::vector<Vector3>& points) {
    std::vector<int> indices;
    std::vector<Vector3> working = points;
    while (working.size() > 2) {
        const int n = static_cast<int>(working.size());
        bool clipped = false;
        for (int k = 0; k < n && !clipped; ++k) {
            const int prev = (k + n - 1) % n, next = (k + 1) % n;
            const Vector3 &a = working[static_cast<std::size_t>(prev)], &b = working[static_cast<std::size_t>(k)],
                          &c = working[static_cast<std::size_t>(next)];
            bool empty = true;
            for (int p = 0; p < n && empty; ++p)
                if (p != prev && p != k && p != next && IsPointInsideTriangle1(working[static_cast<std::size_t>(p)], a, b, c))
                    empty = false;
            if (!empty) continue;
            // Stored before the erase, as a, b and c refer to elements of the working list. With
            // three corners left nothing can lie inside, so the last triangle is accepted without
            // a point test.
            for (const Vector3* q : {&a, &b, &c}) indices.push_back(IndexOf(points, *q));
            working.erase(working.begin() + k);
            clipped = true;
        }
        if (!clipped) break;  // the same scan again would clip nothing either
    }
    return indices;
}

std::shared_ptr<Engine::Mesh> EarClippingTechnique2::CreateMesh1(const std::vector<Vector3>& points) {
    return MakeMesh(points, CornerSearch(points));
}

// Corners are skipped by index, so a repeat of a elsewhere in the outline is still tested, counts
// as inside and blocks the ear. The area check comes first and keeps triangles without area from
// IsPointInTriangle, where they would cause a division by zero.
bool EarClippingTechnique2::IsEarTip(const std::vector<Vector3>& working, int u, int v, int w) {
    const Vector3 &a = working[static_cast<std::size_t>(u)], &b = working[static_cast<std::size_t>(v)],
                  &c = working[static_cast<std::size_t>(w)];
    if (!(Area({a, b, c}) < 0)) return false;
    for (int p = 0; p < static_cast<int>(working.size()); ++p) {
        if (p == u || p == v || p == w) continue;
        if (IsPointInTriangle(working[static_cast<std::size_t>(p)], a, b, c)) return false;
    }
    return true;
}

float EarClippingTechnique2::Area(const std::vector<Vector3>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3& a = points[i];
        const Vector3& b = points[(i + 1) % points.size()];
        sum += (b.x - a.x) * (a.z + b.z);
    }
    return sum * 0.5f;
}

// Solves p as a + s * ac + t * ab using full 3D dot products. Sides meeting at a count as inside,
// the side from b to c does not. With a at the origin, b at x = 4 and c at z = 4, the point x = 1,
// z = 1 gives s = t = 0.25 and lies inside.
bool EarClippingTechnique2::IsPointInTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ac = c - a, ab = b - a, ap = p - a;
    const float cc = Vector3::Dot(ac, ac), cb = Vector3::Dot(ac, ab), cp = Vector3::Dot(ac, ap);
    const float bb = Vector3::Dot(ab, ab), bp = Vector3::Dot(ab, ap);
    const float inv = 1.0f / (cc * bb - cb * cb);
    const float s = (bb * cp - cb * bp) * inv;
    const float t = (cc * bp - cb * cp) * inv;
    return s >= 0 && t >= 0 && s + t < 1;
}

// Computes the weights of a and b from x and y; the third is what remains up to 1. Points on an
// edge count as inside. For (0,0), (4,0), (0,4) and p = (1,1), d is 16 and the weights are 0.5,
// 0.25 and 0.25.
bool EarClippingTechnique2::IsPointInsideTriangle1(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const float d = (c.x - b.x) * (a.y - c.y) + (b.y - c.y) * (a.x - c.x);
    const float w1 = ((c.x - b.x) * (p.y - c.y) + (b.y - c.y) * (p.x - c.x)) / d;
    if (w1 < 0) return false;
    const float w2 = ((a.x - c.x) * (p.y - c.y) + (c.y - a.y) * (p.x - c.x)) / d;
    return w2 >= 0 && 1 - w1 - w2 >= 0;
}

}  // namespace Game::Tools
