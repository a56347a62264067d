#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    // Local centre and size; both scale with the object's lossy scale. Negative sizes count as positive;
    // a zero size keeps the box out of the world (logged); non-finite values are refused (logged).
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

    ColliderShape shapeType() const override { return ColliderShape::Box; }

private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
