/*
 * Collects vertices and triangle indices in two parallel-growing lists that a renderer reads back
 * through the const accessors. The quad helpers append four vertices and then two triangles that
 * refer to them by absolute position in the list.
 */
#pragma once
// The geometry a graphic makes of its rect: vertices in the element's own space, triangles as index triples.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
};

class VertexHelper {
public:
    // Clearing a vector keeps its capacity, so a helper that is refilled does not allocate again
    // for the same amount of geometry.
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv) {
        vertices_.push_back(UIVertex{position, color, uv});
    }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    // Indices are stored as given, with no range check; a negative one would wrap to a huge
    // unsigned value.
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(static_cast<std::uint32_t>(a));
        indices_.push_back(static_cast<std::uint32_t>(b));
        indices_.push_back(static_cast<std::uint32_t>(c));
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        // Taken before the vertices are added: with 4 already present, start is 4 and the
        // triangles are 4, 5, 6 and 6, 7, 4, sharing the diagonal.
        const int start = currentVertCount();
        for (const UIVertex& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // A quad from rect corners and uv corners (bottom-left, top-right).
    void AddQuad(const Vector2& min, const Vector2& max, const Color32& color, const Vector2& uvMin,
                 const Vector2& uvMax) {
        const int start = currentVertCount();
        AddVert(Vector3(min.x, min.y, 0), color, uvMin);
        AddVert(Vector3(min.x, max.y, 0), color, Vector2(uvMin.x, uvMax.y));
        AddVert(Vector3(max.x, max.y, 0), color, uvMax);
        AddVert(Vector3(max.x, min.y, 0), color, Vector2(uvMax.x, uvMin.y));
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // The index is not checked, and the reference lasts only until a later AddVert makes the
    // vector reallocate.
    UIVertex& vertex(int i) { return vertices_[static_cast<std::size_t>(i)]; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine::UI
