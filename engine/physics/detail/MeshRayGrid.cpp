/*
 * Builds a flat list of triangles per ground column and walks rays through those columns from near
 * to far. The constructor sorts triangles into columns by their bounding rectangles in x and z, so
 * one triangle may be listed in several. Raycast clips the ray to the grid, then passes each
 * column it crosses to TestColumn unless the height range rules it out. Both share the best
 * distance so far, which shrinks as hits are found and ends the walk once no later column can beat
 * it. After construction the arrays are only read.
 */
#include "engine/physics/detail/MeshRayGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

constexpr int kMaxColumns = 1024;          // per axis
constexpr float kTrianglesPerColumn = 4.0f;
constexpr float kParallel = 1e-12f;

}  // namespace

// Each index must be valid for vertices, as nothing is range-checked here. One or two indices left
// over after the last full triple are ignored.
MeshRayGrid::MeshRayGrid(const std::vector<Vector3>& vertices, const std::vector<std::int32_t>& indices) {
    const std::size_t count = indices.size() / 3;
    p0_.resize(count);
    e1_.resize(count);
    e2_.resize(count);
    float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
    for (std::size_t t = 0; t < count; ++t) {
        const Vector3& a = vertices[static_cast<std::size_t>(indices[3 * t])];
        const Vector3& b = vertices[static_cast<std::size_t>(indices[3 * t + 1])];
        const Vector3& c = vertices[static_cast<std::size_t>(indices[3 * t + 2])];
        p0_[t] = a;
        e1_[t] = b - a;
        e2_[t] = c - a;
        for (const Vector3* p : {&a, &b, &c}) {
            x0 = std::min(x0, p->x);
            x1 = std::max(x1, p->x);
            z0 = std::min(z0, p->z);
            z1 = std::max(z1, p->z);
        }
    }
    if (count == 0) x0 = x1 = z0 = z1 = 0.0f;
    const float area = std::max((x1 - x0) * (z1 - z0), 1e-6f);
    // Aims at kTrianglesPerColumn triangles per square column. A 1000 by 500 plan with 20000
    // triangles wants 5000 columns of area 100, so cells of 10 and a grid of 100 by 50. The area
    // floor above keeps the cell size above zero for a flat or empty plan.
    cell_ = std::sqrt(area / std::max(1.0f, static_cast<float>(count) / kTrianglesPerColumn));
    nx_ = std::clamp(static_cast<int>(std::ceil((x1 - x0) / cell_)), 1, kMaxColumns);
    nz_ = std::clamp(static_cast<int>(std::ceil((z1 - z0) / cell_)), 1, kMaxColumns);
    // Rounding and clamping changed the counts, so the cell is sized again to let nx_ and nz_
    // cells cover the plan on both axes. A plan cut to kMaxColumns gets wider cells, not uncovered
    // ground.
    cell_ = std::max({(x1 - x0) / static_cast<float>(nx_), (z1 - z0) / static_cast<float>(nz_), 1e-4f});
    minX_ = x0;
    minZ_ = z0;

    const std::size_t columns = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_);
    // Inclusive column range of a triangle's bounding rectangle. The clamp puts a corner on the
    // far border into the last column. Both passes below must get identical ranges from it, or the
    // second would write past the room counted by the first.
    auto span = [&](std::size_t t, int& i0, int& i1, int& k0, int& k1) {
        const Vector3 a = p0_[t], b = a + e1_[t], c = a + e2_[t];
        auto column = [&](float v, float lo, int n) { return std::clamp(static_cast<int>((v - lo) / cell_), 0, n - 1); };
        i0 = column(std::min({a.x, b.x, c.x}), minX_, nx_);
        i1 = column(std::max({a.x, b.x, c.x}), minX_, nx_);
        k0 = column(std::min({a.z, b.z, c.z}), minZ_, nz_);
        k1 = column(std::max({a.z, b.z, c.z}), minZ_, nz_);
    };
    std::vector<std::uint32_t> fill(columns + 1, 0);
    for (std::size_t t = 0; t < count; ++t) {
        int i0, i1, k0, k1;
        span(t, i0, i1, k0, k1);
        for (int k = k0; k <= k1; ++k)
            for (int i = i0; i <= i1; ++i) ++fill[static_cast<std::size_t>(k * nx_ + i)];
    }
    start_.assign(columns + 1, 0);
    // Running sums turn counts into offsets: counts 2, 0, 3 give starts 0, 2, 2, 5.
    for (std::size_t c = 0; c < columns; ++c) start_[c + 1] = start_[c] + fill[c];
    tris_.resize(start_.back());
    // From here fill holds the next free slot of each column instead of its count.
    std::copy(start_.begin(), start_.end() - 1, fill.begin());
    // A column without triangles keeps this inverted range, so Raycast's height check rejects it.
    lowY_.assign(columns, 1e30f);
    highY_.assign(columns, -1e30f);
    for (std::size_t t = 0; t < count; ++t) {
        int i0, i1, k0, k1;
        span(t, i0, i1, k0, k1);
        const Vector3 a = p0_[t], b = a + e1_[t], c = a + e2_[t];
        const float lo = std::min({a.y, b.y, c.y}), hi = std::max({a.y, b.y, c.y});
        for (int k = k0; k <= k1; ++k) {
            for (int i = i0; i <= i1; ++i) {
                const auto col = static_cast<std::size_t>(k * nx_ + i);
                tris_[fill[col]++] = static_cast<std::uint32_t>(t);
                lowY_[col] = std::min(lowY_[col], lo);
                highY_[col] = std::max(highY_[col], hi);
            }
        }
    }
}

// Solves for the ray distance and the two edge weights u and v of each triangle in the column.
// best and hit change only for a strictly nearer hit, so meeting the same triangle again in
// another column is harmless.
void MeshRayGrid::TestColumn(int column, const Vector3& o, const Vector3& d, float& best, int& hit) const {
    const auto c = static_cast<std::size_t>(column);
    for (std::uint32_t q = start_[c]; q < start_[c + 1]; ++q) {
        const std::uint32_t t = tris_[q];
        const Vector3& e1 = e1_[t];
        const Vector3& e2 = e2_[t];
        const Vector3 pv = Vector3::Cross(d, e2);
        const float det = Vector3::Dot(e1, pv);
        // det is the ray direction dotted with the reversed e1 x e2, so it is positive only when
        // the ray runs against the face normal.
        if (det <= kParallel) continue;  // parallel, or seen from behind
        const float inv = 1.0f / det;
        const Vector3 tv = o - p0_[t];
        const float u = Vector3::Dot(tv, pv) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 qv = Vector3::Cross(tv, e1);
        const float v = Vector3::Dot(d, qv) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float tt = Vector3::Dot(e2, qv) * inv;
        if (tt >= 0.0f && tt < best) {
            best = tt;
            hit = static_cast<int>(t);
        }
    }
}

// Distances are in units of d, which need not have length one. The outputs are left untouched on a
// miss, and the negated test also turns away a NaN tMax.
bool MeshRayGrid::Raycast(const Vector3& o, const Vector3& d, float tMax, float& tOut, int& triangle,
                          Vector3& normal) const {
    if (p0_.empty() || !(tMax > 0.0f)) return false;
    float t0 = 0.0f, t1 = tMax;
    const float gx1 = minX_ + static_cast<float>(nx_) * cell_;
    const float gz1 = minZ_ + static_cast<float>(nz_) * cell_;
    // Narrows t0..t1 to the part of the ray between two grid borders. A ray parallel to them
    // either lies between them for its whole length or misses.
    auto clip = [&](float origin, float dir, float lo, float hi) {
        if (std::abs(dir) < kParallel) return origin >= lo && origin <= hi;
        float a = (lo - origin) / dir, b = (hi - origin) / dir;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!clip(o.x, d.x, minX_, gx1) || !clip(o.z, d.z, minZ_, gz1)) return false;

    // Starts at the origin when it lies inside the grid, otherwise where the ray enters. Rounding
    // at a border can land just outside, hence the clamps.
    const float px = o.x + d.x * t0, pz = o.z + d.z * t0;
    int i = std::clamp(static_cast<int>((px - minX_) / cell_), 0, nx_ - 1);
    int k = std::clamp(static_cast<int>((pz - minZ_) / cell_), 0, nz_ - 1);
    const int si = d.x > 0.0f ? 1 : -1, sk = d.z > 0.0f ? 1 : -1;
    const bool movesX = std::abs(d.x) >= kParallel, movesZ = std::abs(d.z) >= kParallel;
    const float stepX = movesX ? cell_ / std::abs(d.x) : 1e30f;
    const float stepZ = movesZ ? cell_ / std::abs(d.z) : 1e30f;
    // Ray distance to the next column line on each axis. With minX_ 0, cells of 10 and origin x 25
    // (column 2), a direction of +1 meets x = 30 at 5, and -1 meets x = 20, also at 5.
    float nextX = movesX ? (minX_ + static_cast<float>(i + (si > 0 ? 1 : 0)) * cell_ - o.x) / d.x : 1e30f;
    float nextZ = movesZ ? (minZ_ + static_cast<float>(k + (sk > 0 ? 1 : 0)) * cell_ - o.z) / d.z : 1e30f;

    float best = tMax;
    int hit = -1;
    float enter = t0;
    while (true) {
        const float exit = std::min({nextX, nextZ, t1});
        const int column = k * nx_ + i;
        const float ya = o.y + d.y * enter, yb = o.y + d.y * exit;
        const auto col = static_cast<std::size_t>(column);
        // Rays passing wholly above or below a column's triangles cannot hit them.
        if (!(std::min(ya, yb) > highY_[col] || std::max(ya, yb) < lowY_[col])) TestColumn(column, o, d, best, hit);
        // A triangle reaching over several columns can be hit beyond this one's far side. That hit
        // is kept, but the walk goes on, since a later column may hold a nearer one.
        if (hit >= 0 && best <= exit) break;  // nothing in later columns can be nearer
        if (exit >= t1) break;
        enter = exit;
        // Crossing a corner exactly steps in z first, then in x after a pass of zero length.
        if (nextX < nextZ) {
            i += si;
            nextX += stepX;
            if (i < 0 || i >= nx_) break;
        } else {
            k += sk;
            nextZ += stepZ;
            if (k < 0 || k >= nz_) break;
        }
    }
    if (hit < 0) return false;
    tOut = best;
    triangle = hit;
    normal = Vector3::Cross(e1_[static_cast<std::size_t>(hit)], e2_[static_cast<std::size_t>(hit)]).normalized();
    return true;
}

}  // namespace Engine::Detail
