#pragma once
// Triangle geometry for mesh colliders, shared between the colliders that use it. Built once (the city is
// generated at load) and never changed afterwards, so Bullet's acceleration tree can be built once as well.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class CollisionMesh {
public:
    // Checks the data and throws Engine::Error naming the fault: no triangles, an index count that is not a
    // multiple of three, an index out of range, a non-finite vertex. Degenerate triangles (zero area) are
    // dropped; a mesh left with no triangle at all is an error.
    static std::shared_ptr<const CollisionMesh> Create(std::vector<Vector3> vertices, std::vector<std::int32_t> indices,
                                                       std::string name = {});

    const std::string& name() const { return name_; }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::int32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }
    // Number of zero-area triangles Create dropped.
    std::size_t droppedTriangles() const { return dropped_; }

    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;
    ~CollisionMesh();

    // Opaque per-mesh cache the physics module keeps beside the data (the Bullet tree).
    struct Cache;
    Cache& cache() const { return *cache_; }

private:
    CollisionMesh();
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<std::int32_t> indices_;
    Bounds bounds_;
    std::size_t dropped_ = 0;
    std::unique_ptr<Cache> cache_;
};

}  // namespace Engine
