#pragma once
// What a contact call receives: the other side of the contact and its contact points, seen from the
// receiving side (normals point from the other collider toward this one).
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

class Collider;
class RigidBody;
class Transform;
class GameObject;

class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, const Vector3& impulse,
                 Collider* thisCollider, Collider* otherCollider);

    Vector3 point() const { return point_; }
    Vector3 normal() const { return normal_; }
    // Impulse applied at this point during the step, along the normal (N s).
    Vector3 impulse() const { return impulse_; }
    // Distance between the shapes at this point (negative: overlapping).
    float separation() const { return separation_; }
    Collider* thisCollider() const;
    Collider* otherCollider() const;

private:
    Vector3 point_;
    Vector3 normal_;
    Vector3 impulse_;
    float separation_ = 0.0f;
    Ref<Collider> this_;
    Ref<Collider> other_;
};

class Collision {
public:
    Collision() = default;

    // The other collider, its body (null for a static collider), and its object.
    Collider* collider() const;
    RigidBody* rigidbody() const;
    // The other body's object when it has one, else the other collider's.
    GameObject* gameObject() const;
    Transform* transform() const;
    // Velocity of the other side relative to this one at the step (other minus this).
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    // Sum of the impulses of all contact points this step.
    Vector3 impulse() const { return impulse_; }

    int contactCount() const { return static_cast<int>(contacts_.size()); }
    // Throws Engine::Error when index is out of range.
    const ContactPoint& GetContact(int index) const;
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    // Copies up to buffer.size() points; returns how many.
    int GetContacts(std::span<ContactPoint> buffer) const;

    // Filled by the physics module.
    void Assign(Collider* other, RigidBody* otherBody, const Vector3& relativeVelocity, const Vector3& impulse);
    std::vector<ContactPoint>& mutableContacts() { return contacts_; }

private:
    Ref<Collider> collider_;
    Ref<RigidBody> rigidbody_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace Engine
