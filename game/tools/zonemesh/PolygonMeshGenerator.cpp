/*
 * Runs from Awake: the children's local positions become points, a sort orders them by angle, and
 * a triangle fan over that order becomes mesh_, which setUVS can then map. Each step reads what
 * the one before left in points or mesh_, so their order matters.
 */
#include "game/tools/zonemesh/PolygonMeshGenerator.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game::Tools {

using Engine::Vector3;

void PolygonMeshGenerator::Awake() {
    // With fewer than three children mesh_ stays null, so users of mesh() must check for that.
    if (transform()->childCount() < 3) return;
    setPoints();
    sortPointsClockwise();
    mesh_ = Engine::Mesh::Create();
    mesh_->SetVertices(points);
    std::vector<int> triangles;
    for (int i = 0; i + 2 < static_cast<int>(points.size()); ++i) triangles.insert(triangles.end(), {0, i + 1, i + 2});
    mesh_->SetTriangles(std::move(triangles));
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
    if (m_setUVS) setUVS();
}

void PolygonMeshGenerator::setPoints() {
    points.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        const Vector3 p = transform()->GetChild(i)->localPosition();
        points.emplace_back(p.x, 0.0f, p.z);
    }
}

namespace {
void Sort(std::vector<Vector3>& points, bool largestFirst) {
    Vector3 c;
    for (const Vector3& p : points) c += p;
    if (!points.empty()) c = c / static_cast<float>(points.size());
    // The angles run from -pi to pi around the mean, so largest first starts near the negative x
    // axis.
    std::stable_sort(points.begin(), points.end(), [&](const Vector3& a, const Vector3& b) {
        const float aa = std::atan2(a.z - c.z, a.x - c.x), ab = std::atan2(b.z - c.z, b.x - c.x);
        return largestFirst ? aa > ab : aa < ab;
    });
}
}  // namespace

void PolygonMeshGenerator::sortPointsClockwise() { Sort(points, true); }
void PolygonMeshGenerator::sortPointsCounterClockwise() { Sort(points, false); }

void PolygonMeshGenerator::setUVS() {
    if (!mesh_ || mesh_->vertexCount() == 0) return;
    const auto& v = mesh_->vertices();
    float minX = v[0].x, maxX = v[0].x, minZ = v[0].z, maxZ = v[0].z;
    for (const Vector3& p : v) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    std::vector<Engine::Vector2> uv;
    // Each axis is scaled by its own extent: with x from -2 to 6, a point at x 0 gets (0 + 2) / 8
    // = 0.25.
    for (const Vector3& p : v) uv.emplace_back((p.x - minX) / (maxX - minX), (p.z - minZ) / (maxZ - minZ));
    mesh_->SetUVs(std::move(uv));
}

}  // namespace Game::Tools
