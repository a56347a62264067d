/*
 * Backs the result records physics hands to game code (cast hits, collisions, contact points,
 * wheel contacts) and the slip lookup of the tyre friction curve. The Assign methods fill a
 * record, and the accessors then resolve its stored references on each call instead of caching
 * pointers. Body, transform and game object are derived from those references, so they turn null
 * along with them and callers must check.
 */
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/TyreModel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    // The curve is symmetric: slips of -0.3 and 0.3 look up the same point and give the same
    // coefficient.
    return Detail::EvaluateSlipCurve({extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness},
                                     std::abs(slip));
}

// --- RaycastHit -----------------------------------------------------------------------------------------------

Collider* RaycastHit::collider() const { return collider_.Get(); }

// Overwrites all the fields, so a hit reused from a caller's buffer keeps nothing of its previous
// result.
void RaycastHit::Assign(Collider* collider, const Vector3& point, const Vector3& normal, float distance,
                        int triangle) {
    collider_ = collider;
    point_ = point;
    normal_ = normal;
    distance_ = distance;
    triangleIndex_ = triangle;
}

RigidBody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (RigidBody* rb = rigidbody()) return rb->transform();
    Collider* c = collider();
    return c ? c->transform() : nullptr;
}

// Names the object of the collider itself, even where transform() answers with the body's; for a
// compound body the two can differ.
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

// --- Collision ------------------------------------------------------------------------------------------------

ContactPoint::ContactPoint(const Vector3& point, const Vector3& normal, float separation, const Vector3& impulse,
                           Collider* thisCollider, Collider* otherCollider)
    : point_(point), normal_(normal), impulse_(impulse), separation_(separation), this_(thisCollider),
      other_(otherCollider) {}

Collider* ContactPoint::thisCollider() const { return this_.Get(); }
Collider* ContactPoint::otherCollider() const { return other_.Get(); }

Collider* Collision::collider() const { return collider_.Get(); }
RigidBody* Collision::rigidbody() const { return rigidbody_.Get(); }

// Leaves contacts_ as it is; only the other side, the relative velocity and the impulse are
// replaced.
void Collision::Assign(Collider* other, RigidBody* otherBody, const Vector3& relativeVelocity,
                       const Vector3& impulse) {
    collider_ = other;
    rigidbody_ = otherBody;
    relativeVelocity_ = relativeVelocity;
    impulse_ = impulse;
}

// Body first, collider second, unlike the cast hit: hitting a child collider of a body reports the
// body's object.
GameObject* Collision::gameObject() const {
    if (RigidBody* rb = rigidbody()) return rb->gameObject();
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
    // With no contacts any index throws, so check contactCount() first.
    if (index < 0 || index >= contactCount())
        throw Error(fmt::format("Collision.GetContact: index {} outside 0..{}", index, contactCount() - 1));
    return contacts_[static_cast<std::size_t>(index)];
}

int Collision::GetContacts(std::span<ContactPoint> buffer) const {
    // The smaller size wins: a buffer of 4 with 6 contacts gets the first 4 and returns 4.
    const std::size_t n = std::min(buffer.size(), contacts_.size());
    std::copy_n(contacts_.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

// --- WheelHit -------------------------------------------------------------------------------------------------

Collider* WheelHit::collider() const { return collider_.Get(); }

void WheelHit::Assign(Collider* ground, const Vector3& point, const Vector3& normal, const Vector3& forward,
                      const Vector3& sideways, float force, float forwardSlip, float sidewaysSlip) {
    collider_ = ground;
    point_ = point;
    normal_ = normal;
    forwardDir_ = forward;
    sidewaysDir_ = sideways;
    force_ = force;
    forwardSlip_ = forwardSlip;
    sidewaysSlip_ = sidewaysSlip;
}

}  // namespace Engine
