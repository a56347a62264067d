#pragma once
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace Engine {

// Triangle mesh (static geometry such as the city) or, with convex set, the mesh's convex hull (what a
// moving body may carry; a non-convex mesh under a dynamic body is used as its hull, with a warning).
class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    ColliderShape shapeType() const override { return ColliderShape::Mesh; }

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

}  // namespace Engine
