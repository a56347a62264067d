#pragma once
// Meshes: vertices with normals, uvs and colours, and one index list per sub-mesh (triangles, or lines).
// Rules: front faces wind clockwise seen from the front; a list that names a vertex that does not exist
// is refused with an error and the mesh keeps its old indices.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderAsset.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

enum class MeshTopology { Triangles, Lines };

class Mesh : public RenderAsset {
public:
    Mesh() = default;
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    // One inverse bind matrix per bone of a skinned renderer (kept with the mesh; the bodies draw rigidly).
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // All sub-meshes' indices in order.
    std::vector<int> triangles() const;
    // Replaces every sub-mesh with one.
    bool SetTriangles(std::vector<int> triangles);
    bool SetTriangles(std::vector<int> triangles, int subMesh);
    bool SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh);
    const std::vector<int>& GetTriangles(int subMesh) const;
    MeshTopology GetTopology(int subMesh) const;
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    // Smooth normals over shared vertices (split vertices for flat faces).
    void RecalculateNormals();
    void Clear();
    void MarkDynamic() {}

    // Bumped on every change of vertices or indices (the renderer re-uploads).
    std::uint64_t geometryVersion() const { return version(); }

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    bool CheckIndices(const std::vector<int>& indices, MeshTopology topology) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_{};
};

}  // namespace Engine
