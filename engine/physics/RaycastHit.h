#pragma once
// Result of a ray or shape cast.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class RigidBody;
class Transform;
class GameObject;

class RaycastHit {
public:
    RaycastHit() = default;

    Vector3 point() const { return point_; }
    void SetPoint(const Vector3& p) { point_ = p; }
    Vector3 normal() const { return normal_; }
    void SetNormal(const Vector3& n) { normal_ = n; }
    float distance() const { return distance_; }
    void SetDistance(float d) { distance_ = d; }
    // Triangle of a mesh collider that was hit, -1 for other shapes.
    int triangleIndex() const { return triangleIndex_; }

    // The collider that was hit (null once it is destroyed).
    Collider* collider() const;
    // Its body, if it belongs to one.
    RigidBody* rigidbody() const;
    // The body's transform when the collider belongs to a body, else the collider's own.
    Transform* transform() const;
    GameObject* gameObject() const;

    // Filled by the physics module.
    void Assign(Collider* collider, const Vector3& point, const Vector3& normal, float distance, int triangle = -1);

private:
    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0.0f;
    int triangleIndex_ = -1;
    Ref<Collider> collider_;
};

}  // namespace Engine
