#pragma once
// Collider: the shape of a scene object for collisions, triggers and queries.
//
// A collider belongs to the nearest RigidBody on its object or above it; the colliders of one body (its
// own and its children's) move with it as one compound shape, and contacts and query hits still name the
// child collider that was touched. A collider without a body is static: it stays where its transform is
// (moving it is allowed but costs a re-insert). Triggers never push anything; they report overlaps.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/PhysicsLink.h"

#include <memory>

namespace Engine {

class RigidBody;

namespace Detail {
class PhysicsWorld;
}

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Wheel };

class Collider : public Component {
public:
    Collider() = default;
    // The copy shares the original's surface until material() gives it its own.
    Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), material_(other.material_) {}
    ~Collider() override;

    bool enabled() const { return componentEnabled(); }
    void SetEnabled(bool enabled) { SetComponentEnabled(enabled); }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body this collider moves with, or null for a static collider.
    RigidBody* attachedRigidbody() const;

    // World-space box around the shape (a zero-size box at the object's position while not in the world).
    Bounds bounds() const;
    // The point of the shape nearest to position (position itself when inside).
    Vector3 ClosestPoint(const Vector3& position) const;
    // The point of bounds() nearest to position.
    Vector3 ClosestPointOnBounds(const Vector3& position) const;
    // Ray against this collider only (layers and trigger flag ignored).
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // The surface, shared with every collider that uses the same material (null: the default surface).
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    // This collider's own copy of its surface, made from the shared one on first use.
    std::shared_ptr<PhysicMaterial> material();
    void SetMaterial(std::shared_ptr<PhysicMaterial> material) { SetSharedMaterial(std::move(material)); }

    virtual ColliderShape shapeType() const = 0;

protected:
    // Subclasses call this when a parameter of the shape changed; the world rebuilds it before the next
    // step or query.
    void ShapeChanged();

    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineParentChanged() override;
    void OnEngineDestroy() override;

private:
    bool isTrigger_ = false;
    bool ownMaterial_ = false;
    std::shared_ptr<PhysicMaterial> material_;
    Detail::PhysicsLink link_;

    friend class Detail::PhysicsWorld;
};

}  // namespace Engine
