/*
 * Stores a mesh's vertex arrays and sub-mesh index lists, and derives bounds and normals from
 * them. A change made here ends in MarkChanged(), so that users of the version number see it.
 * Indices are checked against the vertices present at that moment, so vertices go in before
 * triangles. Bounds and normals do not follow by themselves: call RecalculateBounds() and
 * RecalculateNormals() once the geometry is set.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    MarkChanged();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    MarkChanged();
}

std::vector<int> Mesh::triangles() const {
    // Built anew on each call; line sub-meshes are left out.
    std::vector<int> all;
    for (const auto& s : subMeshes_)
        if (s.topology == MeshTopology::Triangles) all.insert(all.end(), s.indices.begin(), s.indices.end());
    return all;
}

bool Mesh::CheckIndices(const std::vector<int>& indices, MeshTopology topology) const {
    // Seven triangle indices leave 7 % 3 = 1 and are refused; an empty list passes and gives an
    // empty sub-mesh.
    const std::size_t group = topology == MeshTopology::Triangles ? 3 : 2;
    if (indices.size() % group != 0) {
        Log::Error("Mesh \"{}\": {} indices is not a whole number of {}", name(), indices.size(),
                   topology == MeshTopology::Triangles ? "triangles" : "lines");
        return false;
    }
    const int count = vertexCount();
    for (int i : indices) {
        if (i < 0 || i >= count) {
            Log::Error("Mesh \"{}\": index {} refers to a vertex that does not exist ({} vertices); indices not set",
                       name(), i, count);
            return false;
        }
    }
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (!CheckIndices(triangles, MeshTopology::Triangles)) return false;
    subMeshes_.assign(1, SubMesh{std::move(triangles), MeshTopology::Triangles});
    MarkChanged();
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    return SetIndices(std::move(triangles), MeshTopology::Triangles, subMesh);
}

bool Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0 || subMesh > 255) {
        Log::Error("Mesh \"{}\": sub-mesh {} out of range", name(), subMesh);
        return false;
    }
    // Checked before the resize, so a refused list leaves the sub-mesh count as it was.
    if (!CheckIndices(indices, topology)) return false;
    // Writing sub-mesh 3 of a mesh with one grows the list to 4; sub-meshes 1 and 2 stay empty
    // triangle lists.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = SubMesh{std::move(indices), topology};
    MarkChanged();
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // An empty list that outlives the call, since the method returns a reference.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)].indices;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return MeshTopology::Triangles;
    return subMeshes_[static_cast<std::size_t>(subMesh)].topology;
}

void Mesh::SetSubMeshCount(int count) {
    // Up to 256 sub-meshes, matching the 0 to 255 index range of SetIndices().
    subMeshes_.resize(static_cast<std::size_t>(std::clamp(count, 0, 256)));
    MarkChanged();
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds(Vector3::zero, Vector3::zero);
    } else {
        // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
        Vector3 lo = vertices_.front();
        Vector3 hi = lo;
        for (const auto& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_.SetMinMax(lo, hi);
    }
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::zero);
    const int count = vertexCount();
    for (const auto& s : subMeshes_) {
        if (s.topology != MeshTopology::Triangles) continue;
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            const int a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            // SetVertices() does not recheck indices, so a shorter vertex list can leave some past
            // its end; those triangles are skipped.
            if (a >= count || b >= count || c >= count) continue;
            const auto& pa = vertices_[static_cast<std::size_t>(a)];
            // Clockwise front faces: Cross(b - a, c - a) points out of the front.
            const Vector3 n = Vector3::Cross(vertices_[static_cast<std::size_t>(b)] - pa,
                                             vertices_[static_cast<std::size_t>(c)] - pa);
            // The cross product's length is twice the triangle's area, so adding it unnormalised
            // lets large triangles weigh more at a shared vertex.
            normals[static_cast<std::size_t>(a)] += n;
            normals[static_cast<std::size_t>(b)] += n;
            normals[static_cast<std::size_t>(c)] += n;
        }
    }
    for (auto& n : normals) n = n.normalized();
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    bindposes_.clear();
    subMeshes_.clear();
    bounds_ = Bounds(Vector3::zero, Vector3::zero);
    MarkChanged();
}

}  // namespace Engine
