/*
 * Builds validated, immutable triangle meshes and derives the structures collision code needs from
 * them. Create checks the input, filters out flat triangles and computes the bounds before handing
 * out a const mesh. MeshTree, MeshHull and MeshRays each fill one slot of the mesh's cache on
 * first use and return the same object afterwards. Since the mesh never changes, no slot needs
 * invalidating; code that altered vertices or indices later would leave the cached data stale.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/core/Error.h"
#include "engine/physics/detail/MeshCache.h"

#include <LinearMath/btConvexHullComputer.h>
#include <fmt/format.h>

#include <cmath>

namespace Engine {

CollisionMesh::CollisionMesh() : cache_(std::make_unique<Cache>()) {}
// Defaulted here rather than in the header, which only declares Cache: unique_ptr needs the
// complete type to delete it.
CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<const CollisionMesh> CollisionMesh::Create(std::vector<Vector3> vertices,
                                                           std::vector<std::int32_t> indices, std::string name) {
    // The placeholder serves the error messages only; an unnamed mesh keeps its empty name.
    const std::string label = name.empty() ? std::string("(unnamed)") : name;
    if (indices.empty()) throw Error(fmt::format("collision mesh {}: no triangles", label));
    if (indices.size() % 3 != 0)
        throw Error(fmt::format("collision mesh {}: {} indices is not a whole number of triangles", label,
                                indices.size()));
    // This runs before the area test because NaN would slip through it: a comparison with NaN is
    // false, so the triangle would be kept.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            throw Error(fmt::format("collision mesh {}: vertex {} is not finite", label, i));
    }
    std::vector<std::int32_t> kept;
    kept.reserve(indices.size());
    std::size_t dropped = 0;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const std::int32_t index = indices[t + k];
            // All three indices are checked before any is used to read a vertex. t steps through
            // indices, so t / 3 names the triangle: t = 6 is triangle 2.
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
                throw Error(fmt::format("collision mesh {}: triangle {} uses vertex {} of {}", label, t / 3, index,
                                        vertices.size()));
        }
        const Vector3& a = vertices[indices[t]];
        const Vector3& b = vertices[indices[t + 1]];
        const Vector3& c = vertices[indices[t + 2]];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        // The cross product's length is twice the area, so this drops areas up to about 5e-7. Legs
        // of 0.01 at a right angle give 1e-8 and stay; legs of 0.0001 give 1e-16 and go.
        if (n.sqrMagnitude() <= 1e-12f) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    if (kept.empty())
        throw Error(fmt::format("collision mesh {}: all {} triangles are degenerate (zero area)", label, dropped));

    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<CollisionMesh> mesh(new CollisionMesh());
    mesh->name_ = std::move(name);
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(kept);
    mesh->dropped_ = dropped;
    // Reading the first index relies on the check for an empty list above. Only vertices of kept
    // triangles count, so an unused vertex does not widen the bounds.
    Vector3 lo = mesh->vertices_[mesh->indices_[0]], hi = lo;
    for (std::int32_t index : mesh->indices_) {
        lo = Vector3::Min(lo, mesh->vertices_[index]);
        hi = Vector3::Max(hi, mesh->vertices_[index]);
    }
    mesh->bounds_.SetMinMax(lo, hi);
    return mesh;
}

namespace Detail {

btBvhTriangleMeshShape& MeshTree(const CollisionMesh& mesh) {
    auto& cache = mesh.cache();
    if (!cache.tree) {
        // Bullet stores these pointers and does not copy the arrays, so the mesh must outlive
        // every use of the tree.
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh.triangleCount());
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices().data());
        part.m_triangleIndexStride = 3 * sizeof(std::int32_t);
        part.m_numVertices = static_cast<int>(mesh.vertices().size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices().data());
        part.m_vertexStride = sizeof(Vector3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        // The tree keeps only a pointer to this array, which is why the cache owns both.
        cache.triangles = std::make_unique<btTriangleIndexVertexArray>();
        cache.triangles->addIndexedMesh(part, PHY_INTEGER);
        cache.tree = std::make_unique<btBvhTriangleMeshShape>(cache.triangles.get(), true, true);
        cache.tree->setMargin(0.01f);
    }
    return *cache.tree;
}

const btConvexHullShape& MeshHull(const CollisionMesh& mesh) {
    auto& cache = mesh.cache();
    if (!cache.hull) {
        // Keep only the hull's own corners (a mesh may carry thousands of interior vertices).
        btConvexHullComputer computer;
        // Reads x, y and z as consecutive floats at the start of each Vector3. The two zeros mean
        // the hull is not shrunk.
        computer.compute(&mesh.vertices()[0].x, static_cast<int>(sizeof(Vector3)),
                         static_cast<int>(mesh.vertices().size()), 0.0f, 0.0f);
        cache.hull = std::make_unique<btConvexHullShape>();
        // Passing false skips the bounding box update for each point; the single recalcLocalAabb
        // call below does it once for all.
        for (int i = 0; i < computer.vertices.size(); ++i) cache.hull->addPoint(computer.vertices[i], false);
        cache.hull->recalcLocalAabb();
        cache.hull->setMargin(0.01f);
    }
    return *cache.hull;
}

const MeshRayGrid& MeshRays(const CollisionMesh& mesh) {
    auto& cache = mesh.cache();
    if (!cache.rays) cache.rays = std::make_unique<MeshRayGrid>(mesh.vertices(), mesh.indices());
    return *cache.rays;
}

}  // namespace Detail
}  // namespace Engine
