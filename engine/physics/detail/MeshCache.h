#pragma once
// Bullet's view of a CollisionMesh: the triangle array over our own buffers, the acceleration tree and the
// convex hull, each built on first use and shared by every collider of that mesh.
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/detail/MeshRayGrid.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace Engine {

struct CollisionMesh::Cache {
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::unique_ptr<btConvexHullShape> hull;  // unscaled, hull points only
    std::unique_ptr<Detail::MeshRayGrid> rays;
};

namespace Detail {

// The unscaled tree of a mesh (built now if needed).
btBvhTriangleMeshShape& MeshTree(const CollisionMesh& mesh);
// The unscaled convex hull of a mesh's vertices (built now if needed).
const btConvexHullShape& MeshHull(const CollisionMesh& mesh);
// The ray grid of a mesh (built now if needed).
const MeshRayGrid& MeshRays(const CollisionMesh& mesh);

}  // namespace Detail
}  // namespace Engine
