#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Total height including both caps; below twice the radius the capsule is a sphere.
    float height() const { return height_; }
    void SetHeight(float height);
    // Axis of the capsule in local space: 0 X, 1 Y, 2 Z (anything else is refused, logged).
    int direction() const { return direction_; }
    void SetDirection(int axis);

    ColliderShape shapeType() const override { return ColliderShape::Capsule; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
