#include "engine/navigation/detail/NavGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {
constexpr int kBucketThreshold = 256;
constexpr float kBucketCell = 16.0f;

bool Finite(const float* v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }
}  // namespace

void TriangleSoup::Finish() {
    const int nv = static_cast<int>(verts.size() / 3);
    std::vector<int> kept;
    kept.reserve(tris.size());
    bounds = Aabb{};
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
        const float* pa = &verts[3 * a];
        const float* pb = &verts[3 * b];
        const float* pc = &verts[3 * c];
        if (!Finite(pa) || !Finite(pb) || !Finite(pc)) continue;
        // Walkability is judged from the upward side, whichever way the triangle was wound: a
        // downward-facing floor must not vanish, and a closed shape's underside merges below its top.
        const float e0x = pb[0] - pa[0], e0z = pb[2] - pa[2];
        const float e1x = pc[0] - pa[0], e1z = pc[2] - pa[2];
        const float ny = e0z * e1x - e0x * e1z;
        kept.push_back(a);
        kept.push_back(ny < 0 ? c : b);
        kept.push_back(ny < 0 ? b : c);
        bounds.Add(pa);
        bounds.Add(pb);
        bounds.Add(pc);
    }
    tris.swap(kept);
    planes.clear();
    if (solid && !tris.empty()) {
        float centroid[3] = {0, 0, 0};
        for (int i = 0; i < nv; ++i)
            for (int k = 0; k < 3; ++k) centroid[k] += verts[3 * i + k] / static_cast<float>(nv);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const float* pa = &verts[3 * tris[t]];
            const float* pb = &verts[3 * tris[t + 1]];
            const float* pc = &verts[3 * tris[t + 2]];
            const float e0[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
            const float e1[3] = {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]};
            float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
            const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // Slivers (a pole's fan, say) have no trustworthy normal.
            const float e2[3] = {pc[0] - pb[0], pc[1] - pb[1], pc[2] - pb[2]};
            const float longest = std::max({e0[0] * e0[0] + e0[1] * e0[1] + e0[2] * e0[2],
                                            e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2],
                                            e2[0] * e2[0] + e2[1] * e2[1] + e2[2] * e2[2]});
            if (len <= 1e-4f * longest || len < 1e-12f) continue;
            for (float& c : n) c /= len;
            float d = -(n[0] * pa[0] + n[1] * pa[1] + n[2] * pa[2]);
            if (n[0] * centroid[0] + n[1] * centroid[1] + n[2] * centroid[2] + d > 0) {
                for (float& c : n) c = -c;
                d = -d;
            }
            bool duplicate = false;
            for (size_t p = 0; p < planes.size() && !duplicate; p += 4)
                duplicate = std::abs(planes[p] - n[0]) < 1e-4f && std::abs(planes[p + 1] - n[1]) < 1e-4f &&
                            std::abs(planes[p + 2] - n[2]) < 1e-4f && std::abs(planes[p + 3] - d) < 1e-4f;
            if (!duplicate) planes.insert(planes.end(), {n[0], n[1], n[2], d});
        }
    }
    buckets.reset();
    const int nt = TriangleCount();
    if (nt <= kBucketThreshold) return;

    auto bk = std::make_unique<TriangleBuckets>();
    bk->cellSize = kBucketCell;
    bk->x0 = static_cast<int>(std::floor(bounds.min[0] / kBucketCell));
    bk->z0 = static_cast<int>(std::floor(bounds.min[2] / kBucketCell));
    bk->width = static_cast<int>(std::floor(bounds.max[0] / kBucketCell)) - bk->x0 + 1;
    bk->height = static_cast<int>(std::floor(bounds.max[2] / kBucketCell)) - bk->z0 + 1;
    const size_t cells = static_cast<size_t>(bk->width) * static_cast<size_t>(bk->height);
    std::vector<int> counts(cells + 1, 0);
    auto forCells = [&](int t, auto&& fn) {
        float mn[3], mx[3];
        const float* p = &verts[3 * tris[3 * t]];
        for (int i = 0; i < 3; ++i) mn[i] = mx[i] = p[i];
        for (int k = 1; k < 3; ++k) {
            const float* q = &verts[3 * tris[3 * t + k]];
            for (int i = 0; i < 3; ++i) {
                mn[i] = std::min(mn[i], q[i]);
                mx[i] = std::max(mx[i], q[i]);
            }
        }
        const int cx0 = static_cast<int>(std::floor(mn[0] / kBucketCell)) - bk->x0;
        const int cx1 = static_cast<int>(std::floor(mx[0] / kBucketCell)) - bk->x0;
        const int cz0 = static_cast<int>(std::floor(mn[2] / kBucketCell)) - bk->z0;
        const int cz1 = static_cast<int>(std::floor(mx[2] / kBucketCell)) - bk->z0;
        for (int z = cz0; z <= cz1; ++z)
            for (int x = cx0; x <= cx1; ++x) fn(static_cast<size_t>(z) * bk->width + x);
    };
    for (int t = 0; t < nt; ++t) forCells(t, [&](size_t c) { ++counts[c + 1]; });
    for (size_t c = 0; c < cells; ++c) counts[c + 1] += counts[c];
    bk->cellStart = counts;
    bk->triangles.assign(static_cast<size_t>(counts[cells]), 0);
    std::vector<int> fill(counts.begin(), counts.end() - 1);
    for (int t = 0; t < nt; ++t) forCells(t, [&](size_t c) { bk->triangles[static_cast<size_t>(fill[c]++)] = t; });
    buckets = std::move(bk);
}

bool TriangleSoup::BoxTouchesCell(float x0, float z0, float size) const {
    // Separating axes: world x, world z, and the box's two axes.
    const float h = 0.5f * size;
    const float dx = x0 + h - box.cx, dz = z0 + h - box.cz;
    const float ax = std::abs(box.ux), az = std::abs(box.uz);
    const float boxX = box.hx * ax + box.hz * az;  // box half width along world x
    const float boxZ = box.hx * az + box.hz * ax;
    if (std::abs(dx) > h + boxX || std::abs(dz) > h + boxZ) return false;
    const float cellOnAxis = h * (ax + az);  // cell half width along either box axis
    if (std::abs(dx * box.ux + dz * box.uz) > box.hx + cellOnAxis) return false;
    if (std::abs(-dx * box.uz + dz * box.ux) > box.hz + cellOnAxis) return false;
    return true;
}

bool TriangleSoup::VerticalExtent(float x, float z, float& lo, float& hi) const {
    if (planes.empty()) return false;
    lo = -std::numeric_limits<float>::max();
    hi = std::numeric_limits<float>::max();
    for (size_t p = 0; p < planes.size(); p += 4) {
        const float a = planes[p + 1];
        const float c = -(planes[p + 3] + planes[p] * x + planes[p + 2] * z);
        if (a > 1e-6f) {
            hi = std::min(hi, c / a);
        } else if (a < -1e-6f) {
            lo = std::max(lo, c / a);
        } else if (c < 0.0f) {
            return false;
        }
        if (lo > hi) return false;
    }
    return lo <= hi && lo > -std::numeric_limits<float>::max() && hi < std::numeric_limits<float>::max();
}

void TriangleSoup::Gather(const Aabb& box, std::vector<int>& out) const {
    if (!bounds.Valid() || !bounds.OverlapsXZ(box)) return;
    const size_t first = out.size();
    auto overlaps = [&](int t) {
        float mn0 = std::numeric_limits<float>::max(), mx0 = -mn0, mn2 = mn0, mx2 = -mn0;
        for (int k = 0; k < 3; ++k) {
            const float* q = &verts[3 * tris[3 * t + k]];
            mn0 = std::min(mn0, q[0]);
            mx0 = std::max(mx0, q[0]);
            mn2 = std::min(mn2, q[2]);
            mx2 = std::max(mx2, q[2]);
        }
        return mn0 <= box.max[0] && mx0 >= box.min[0] && mn2 <= box.max[2] && mx2 >= box.min[2];
    };
    if (!buckets) {
        const int nt = TriangleCount();
        for (int t = 0; t < nt; ++t)
            if (overlaps(t)) out.push_back(t);
        return;
    }
    const TriangleBuckets& bk = *buckets;
    const int cx0 = std::max(0, static_cast<int>(std::floor(box.min[0] / bk.cellSize)) - bk.x0);
    const int cx1 = std::min(bk.width - 1, static_cast<int>(std::floor(box.max[0] / bk.cellSize)) - bk.x0);
    const int cz0 = std::max(0, static_cast<int>(std::floor(box.min[2] / bk.cellSize)) - bk.z0);
    const int cz1 = std::min(bk.height - 1, static_cast<int>(std::floor(box.max[2] / bk.cellSize)) - bk.z0);
    for (int z = cz0; z <= cz1; ++z) {
        for (int x = cx0; x <= cx1; ++x) {
            const size_t c = static_cast<size_t>(z) * bk.width + x;
            for (int i = bk.cellStart[c]; i < bk.cellStart[c + 1]; ++i) {
                const int t = bk.triangles[static_cast<size_t>(i)];
                if (overlaps(t)) out.push_back(t);
            }
        }
    }
    // A triangle spanning several cells was listed in each.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()), out.end());
}

}  // namespace Engine::Detail
