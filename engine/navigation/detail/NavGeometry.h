#pragma once
// World-space build geometry the tile rasterizer consumes: triangle soups with one area each, and
// area-marking volumes. Public build sources are turned into these once, so tile builds on worker
// threads only read plain arrays.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Engine::Detail {

// Rasterization area ids: 0 is "not walkable", 1..kMaxAreas is navigation area index + 1.
constexpr int kMaxAreas = 16;
constexpr std::uint8_t kNullArea = 0;
inline std::uint8_t RasterAreaFromIndex(int areaIndex) {
    return areaIndex == 1 || areaIndex < 0 || areaIndex >= kMaxAreas ? kNullArea
                                                                     : static_cast<std::uint8_t>(areaIndex + 1);
}

struct Aabb {
    float min[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float max[3] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                    -std::numeric_limits<float>::max()};

    void Add(const float* p) {
        for (int i = 0; i < 3; ++i) {
            if (p[i] < min[i]) min[i] = p[i];
            if (p[i] > max[i]) max[i] = p[i];
        }
    }
    void Add(const Aabb& b) {
        Add(b.min);
        Add(b.max);
    }
    bool Valid() const { return min[0] <= max[0] && min[1] <= max[1] && min[2] <= max[2]; }
    bool OverlapsXZ(const Aabb& b) const {
        return min[0] <= b.max[0] && max[0] >= b.min[0] && min[2] <= b.max[2] && max[2] >= b.min[2];
    }
};

// Coarse grid over a large soup's triangles so a tile gathers only the triangles near it.
struct TriangleBuckets {
    float cellSize = 0;
    int x0 = 0, z0 = 0, width = 0, height = 0;
    std::vector<int> cellStart;  // width*height + 1 offsets into triangles
    std::vector<int> triangles;
};

struct TriangleSoup {
    std::vector<float> verts;  // x, y, z
    std::vector<int> tris;     // three vertex indices per triangle
    std::uint8_t area = 1;     // rasterization area id
    // Closed convex shapes (boxes, spheres, capsules) are solid: the voxels inside them are filled, so no
    // walkable floor is found inside a building. Meshes stay surfaces.
    bool solid = false;
    std::vector<float> planes;  // nx, ny, nz, d per face, outward; inside where n.p + d <= 0
    // An upright box (turned about Y only) is voxelized directly: one span per covered column, no triangles.
    struct UprightBox {
        float cx = 0, cz = 0;      // centre in x/z
        float ux = 1, uz = 0;      // unit local x axis in x/z (local z is (-uz, ux))
        float hx = 0, hz = 0;      // half extents along those axes
        float ymin = 0, ymax = 0;
    };
    bool upright = false;
    UprightBox box;
    Aabb bounds;
    std::unique_ptr<TriangleBuckets> buckets;  // only for large soups

    int TriangleCount() const { return static_cast<int>(tris.size() / 3); }
    // Drops degenerate and non-finite triangles, computes bounds and buckets.
    void Finish();
    // Appends to out the triangles whose bounds overlap box in x/z (each once).
    void Gather(const Aabb& box, std::vector<int>& out) const;
    // Whether the upright box touches the x/z square [x0, x0 + size] x [z0, z0 + size].
    bool BoxTouchesCell(float x0, float z0, float size) const;
    // Height range of a solid shape along the vertical line through (x, z); false when it misses.
    bool VerticalExtent(float x, float z, float& lo, float& hi) const;
};

// A convex prism: outline in x/z (y of the verts unused) between hmin and hmax.
struct AreaVolume {
    std::vector<float> outline;  // x, y, z per corner, counter-clockwise seen from above
    float hmin = 0, hmax = 0;
    std::uint8_t area = 0;
    int areaIndex = 0;  // ordering: higher index is applied later and wins
    Aabb bounds;
};

}  // namespace Engine::Detail
