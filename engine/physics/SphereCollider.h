#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    // Local centre and radius; the radius scales with the largest axis of the object's lossy scale.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape shapeType() const override { return ColliderShape::Sphere; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace Engine
