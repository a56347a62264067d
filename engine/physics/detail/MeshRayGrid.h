#pragma once
// Ray casts against a large static triangle mesh (the city) on a 2-D grid of columns over its ground plan.
// Rays walk the columns in order and stop at the first column that holds the nearest hit; columns whose
// height range the ray passes above or below are skipped without testing a triangle. Bullet's tree visits
// every node along the whole ray, which is several times slower for long rays over a city.
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine::Detail {

class MeshRayGrid {
public:
    // Triangles as index triples into vertices (mesh space).
    MeshRayGrid(const std::vector<Vector3>& vertices, const std::vector<std::int32_t>& indices);

    // Nearest front face (counter-clockwise seen from the ray: e1 x e2 against the ray) hit by
    // origin + direction * t for t in [0, tMax]. On a hit, t, the triangle and its unit normal are written.
    bool Raycast(const Vector3& origin, const Vector3& direction, float tMax, float& t, int& triangle,
                 Vector3& normal) const;

    int columnsX() const { return nx_; }
    int columnsZ() const { return nz_; }

private:
    void TestColumn(int column, const Vector3& o, const Vector3& d, float& best, int& hit) const;

    std::vector<Vector3> p0_, e1_, e2_;  // per triangle: first corner and its two edges
    float minX_ = 0, minZ_ = 0, cell_ = 1;
    int nx_ = 1, nz_ = 1;
    std::vector<std::uint32_t> start_;  // column c holds tris_[start_[c] .. start_[c + 1])
    std::vector<std::uint32_t> tris_;
    std::vector<float> lowY_, highY_;   // height range of each column's triangles
};

}  // namespace Engine::Detail
