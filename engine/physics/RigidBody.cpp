/*
 * Holds a body's settings and state in its own fields and mirrors them to a record in the
 * PhysicsWorld while one is live. Setters check their input, store it, then tell the world through
 * BodyChanged, RefreshBody or SolverIterationsChanged. State accessors go to the Bullet body when
 * there is a live record and otherwise fall back to pending velocities or the transform. Forces,
 * torques and move targets are only gathered in the record here. Enabling the component registers
 * the body; disabling, destroying or destructing it unregisters it.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>

namespace Engine {

using Detail::BodyRecord;
using Detail::PhysicsWorld;

namespace {

// Logs and returns false on NaN or infinity, so a caller that returns at once leaves its state
// untouched. One such value written into the simulation would spread through later arithmetic.
bool CheckFinite(const RigidBody& rb, const char* what, const Vector3& v) {
    if (Detail::IsFinite(v)) return true;
    Log::Error("RigidBody on \"{}\": {} {} is not finite; refused", rb.name(), what, v.ToString());
    return false;
}

bool CheckFinite(const RigidBody& rb, const char* what, float v) {
    if (std::isfinite(v)) return true;
    Log::Error("RigidBody on \"{}\": {} {} is not finite; refused", rb.name(), what, v);
    return false;
}

// The live record of a body (after pending registrations), or null.
BodyRecord* Live(const RigidBody& rb) {
    PhysicsWorld* w = PhysicsWorld::Find();
    if (!w) return nullptr;
    // Must come before the lookup, or a body enabled a moment ago would not be found yet. It also
    // means that plain getters such as velocity() can trigger the pending work.
    w->Flush();
    BodyRecord* b = w->Record(rb);
    // A record may exist without a Bullet body; callers get null then too, so they can use b->body
    // unchecked.
    return b && b->body ? b : nullptr;
}

// Used by setters such as mass, kinematic state, mass centre and inertia, where RefreshBody is not
// the route taken. Without a world the new value simply stays in the field.
void Changed(RigidBody& rb) {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->BodyChanged(rb);
}

// World inertia tensor (with frozen axes left as they are).
btMatrix3x3 WorldInertia(const btRigidBody& body) {
    // Bullet stores inverse moments, with 0 for an axis that cannot turn. An inverse of 0.5 gives
    // a moment of 2, while 0 stays 0 instead of dividing by zero, so torque scaled by this tensor
    // has no part about that axis.
    const btVector3 inv = body.getInvInertiaDiagLocal();
    const btVector3 local(inv.x() > 0 ? 1.0f / inv.x() : 0.0f, inv.y() > 0 ? 1.0f / inv.y() : 0.0f,
                          inv.z() > 0 ? 1.0f / inv.z() : 0.0f);
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    // Scaling the columns of R by the local moments and multiplying by R transposed gives R * I *
    // R^T, the local diagonal tensor expressed in world axes.
    return r.scaled(local) * r.transpose();
}

}  // namespace

RigidBody::~RigidBody() {
    // link_ tells whether the world still holds this body; the world itself may already be gone,
    // hence Find and the null check.
    if (link_) {
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterBody(*this);
    }
}

void RigidBody::OnEngineEnable() { PhysicsWorld::Get().RegisterBody(*this); }

void RigidBody::OnEngineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterBody(*this);
}

void RigidBody::OnEngineParentChanged() { Changed(*this); }

void RigidBody::OnEngineDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterBody(*this);
}

// --- settings -------------------------------------------------------------------------------------------------

void RigidBody::SetMass(float mass) {
    // The finite test also catches NaN, which would slip through the comparison with zero.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::Error("RigidBody on \"{}\": mass {} refused (must be finite and above zero)", name(), mass);
        return;
    }
    if (mass == mass_) return;
    mass_ = mass;
    Changed(*this);
}

void RigidBody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Log::Error("RigidBody on \"{}\": drag {} refused (must be finite and not negative)", name(), drag);
        return;
    }
    if (drag == drag_) return;
    drag_ = drag;
    // A live record implies that a world exists, so the result of Find needs no check here. The
    // other setters that call RefreshBody rely on the same rule.
    if (BodyRecord* b = Live(*this)) PhysicsWorld::Find()->RefreshBody(*b);
}

void RigidBody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Log::Error("RigidBody on \"{}\": angularDrag {} refused (must be finite and not negative)", name(), drag);
        return;
    }
    if (drag == angularDrag_) return;
    angularDrag_ = drag;
    if (BodyRecord* b = Live(*this)) PhysicsWorld::Find()->RefreshBody(*b);
}

void RigidBody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    if (BodyRecord* b = Live(*this)) PhysicsWorld::Find()->RefreshBody(*b);
}

void RigidBody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    Changed(*this);
}

void RigidBody::SetDetectCollisions(bool detect) {
    if (detect == detectCollisions_) return;
    detectCollisions_ = detect;
    Changed(*this);
}

void RigidBody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (BodyRecord* b = Live(*this)) PhysicsWorld::Find()->RefreshBody(*b);
}

void RigidBody::SetFreezeRotation(bool freeze) {
    // Clearing keeps the position flags: ~112 & 126 is 14, so FreezeAll (126) becomes
    // FreezePosition (14).
    SetConstraints(freeze ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                          : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}

void RigidBody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionMode_ = mode;
    if (BodyRecord* b = Live(*this)) PhysicsWorld::Find()->RefreshBody(*b);
}

void RigidBody::SetMaxAngularVelocity(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Log::Error("RigidBody on \"{}\": maxAngularVelocity {} refused (must be finite and above zero)", name(), value);
        return;
    }
    // Applies to later SetAngularVelocity calls; a spin already set is not cut down here.
    maxAngularVelocity_ = value;
}

void RigidBody::SetMaxDepenetrationVelocity(float value) {
    // Tests for NaN rather than for finite, so infinity is accepted as a value.
    if (std::isnan(value) || value <= 0.0f) {
        Log::Error("RigidBody on \"{}\": maxDepenetrationVelocity {} refused", name(), value);
        return;
    }
    maxDepenetrationVelocity_ = value;
}

void RigidBody::SetSleepThreshold(float threshold) {
    if (!std::isfinite(threshold) || threshold < 0.0f) {
        Log::Error("RigidBody on \"{}\": sleepThreshold {} refused", name(), threshold);
        return;
    }
    sleepThreshold_ = threshold;
    if (BodyRecord* b = Live(*this)) PhysicsWorld::Find()->RefreshBody(*b);
}

void RigidBody::SetSolverIterations(int count) {
    if (count < 1) {
        Log::Error("RigidBody on \"{}\": solverIterations {} refused", name(), count);
        return;
    }
    solverIterations_ = count;
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->SolverIterationsChanged(*this);
}

// --- mass properties ------------------------------------------------------------------------------------------

Vector3 RigidBody::centerOfMass() const {
    // A custom centre wins. Otherwise the record's computed one is used, and the stored field is
    // the answer only while no live body exists.
    if (customCenterOfMass_) return centerOfMass_;
    if (BodyRecord* b = Live(*this)) return b->autoCenter;
    return centerOfMass_;
}

void RigidBody::SetCenterOfMass(const Vector3& local) {
    if (!CheckFinite(*this, "centerOfMass", local)) return;
    // Stored in local space; the flag keeps centerOfMass() from returning the computed value until
    // ResetCenterOfMass clears it.
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    Changed(*this);
}

void RigidBody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    Changed(*this);
}

Vector3 RigidBody::worldCenterOfMass() const {
    if (BodyRecord* b = Live(*this)) return Detail::FromBt(b->body->getCenterOfMassPosition());
    return transform()->TransformPoint(centerOfMass());
}

Vector3 RigidBody::inertiaTensor() const {
    if (customInertia_) return inertiaTensor_;
    if (BodyRecord* b = Live(*this)) return b->autoInertia;
    return inertiaTensor_;
}

void RigidBody::SetInertiaTensor(const Vector3& inertia) {
    if (!CheckFinite(*this, "inertiaTensor", inertia)) return;
    if (inertia.x <= 0.0f || inertia.y <= 0.0f || inertia.z <= 0.0f) {
        Log::Error("RigidBody on \"{}\": inertiaTensor {} refused (every moment must be above zero)", name(),
                   inertia.ToString());
        return;
    }
    // One flag covers both the moments and their rotation. The computed rotation has to be
    // captured before the flag is set, because afterwards inertiaTensorRotation() returns the
    // stored field.
    if (!customInertia_) inertiaRotation_ = inertiaTensorRotation();
    inertiaTensor_ = inertia;
    customInertia_ = true;
    Changed(*this);
}

Quaternion RigidBody::inertiaTensorRotation() const {
    if (customInertia_) return inertiaRotation_;
    if (BodyRecord* b = Live(*this)) return b->autoInertiaRotation;
    return inertiaRotation_;
}

void RigidBody::SetInertiaTensorRotation(const Quaternion& rotation) {
    if (!Detail::IsFinite(rotation)) {
        Log::Error("RigidBody on \"{}\": inertiaTensorRotation is not finite; refused", name());
        return;
    }
    // The mirror case of SetInertiaTensor: the computed moments are saved first, so that setting
    // only a rotation does not bring in stale ones.
    if (!customInertia_) inertiaTensor_ = inertiaTensor();
    inertiaRotation_ = rotation.normalized();
    customInertia_ = true;
    Changed(*this);
}

void RigidBody::ResetInertiaTensor() {
    customInertia_ = false;
    inertiaRotation_ = Quaternion::identity;
    Changed(*this);
}

// --- state ----------------------------------------------------------------------------------------------------

Vector3 RigidBody::velocity() const {
    if (BodyRecord* b = Live(*this)) {
        // Kinematic bodies ignore SetVelocity, so their motion is read from Bullet's interpolation
        // velocity instead of the linear velocity.
        if (isKinematic_) return Detail::FromBt(b->body->getInterpolationLinearVelocity());
        return Detail::FromBt(b->body->getLinearVelocity());
    }
    return pendingVelocity_;
}

void RigidBody::SetVelocity(const Vector3& v) {
    if (!CheckFinite(*this, "velocity", v)) return;
    if (BodyRecord* b = Live(*this)) {
        if (isKinematic_) return;
        // The linear factor is multiplied per axis and is 0 on a locked one: (3, 4, 0) with factor
        // (1, 0, 1) becomes (3, 0, 0).
        b->body->setLinearVelocity(Detail::ToBt(v) * b->body->getLinearFactor());
        // A sleeping body would not move with its new velocity, so it is woken; setting zero does
        // not disturb its sleep.
        if (v.sqrMagnitude() > 0.0f) b->body->activate(true);
        return;
    }
    // Reached only without a live body; velocity() returns this value in the meantime.
    pendingVelocity_ = v;
}

Vector3 RigidBody::angularVelocity() const {
    if (BodyRecord* b = Live(*this)) {
        if (isKinematic_) return Detail::FromBt(b->body->getInterpolationAngularVelocity());
        return Detail::FromBt(b->body->getAngularVelocity());
    }
    return pendingAngularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vector3& w) {
    if (!CheckFinite(*this, "angularVelocity", w)) return;
    Vector3 capped = w;
    // Capped by length, keeping the axis: with a limit of 7, (0, 0, 20) becomes (0, 0, 7). This
    // runs before the live check, so the pending value is capped as well.
    if (capped.magnitude() > maxAngularVelocity_) capped = capped.normalized() * maxAngularVelocity_;
    if (BodyRecord* b = Live(*this)) {
        if (isKinematic_) return;
        b->body->setAngularVelocity(Detail::ToBt(capped) * b->body->getAngularFactor());
        if (capped.sqrMagnitude() > 0.0f) b->body->activate(true);
        return;
    }
    pendingAngularVelocity_ = capped;
}

bool RigidBody::IsSleeping() const {
    if (BodyRecord* b = Live(*this)) return !isKinematic_ && !b->body->isActive();
    return false;
}

void RigidBody::Sleep() {
    if (BodyRecord* b = Live(*this)) {
        if (isKinematic_) return;
        // Both velocities are cleared first, so the body does not resume its old motion when
        // something wakes it.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    }
}

void RigidBody::WakeUp() {
    if (BodyRecord* b = Live(*this)) b->body->activate(true);
}

Vector3 RigidBody::position() const {
    if (BodyRecord* b = Live(*this)) {
        Vector3 p;
        Quaternion q;
        PhysicsWorld::Find()->BodyPose(*b, p, q);
        return p;
    }
    return transform()->position();
}

Quaternion RigidBody::rotation() const {
    if (BodyRecord* b = Live(*this)) {
        Vector3 p;
        Quaternion q;
        PhysicsWorld::Find()->BodyPose(*b, p, q);
        return q;
    }
    return transform()->rotation();
}

void RigidBody::SetPosition(const Vector3& p) {
    if (!CheckFinite(*this, "position", p)) return;
    // Read before the transform is written, so the teleport pairs the new position with the body's
    // orientation from before the call.
    const Quaternion q = rotation();
    transform()->SetPosition(p);
    if (BodyRecord* b = Live(*this)) {
        PhysicsWorld::Find()->TeleportBody(*b, p, q);
        // Taken after the write above, so the transform change made here counts as already seen
        // and is not mistaken for a separate move by game code.
        b->seenChange = transform()->changeCount();
    }
}

void RigidBody::SetRotation(const Quaternion& q) {
    if (!Detail::IsFinite(q)) {
        Log::Error("RigidBody on \"{}\": rotation is not finite; refused", name());
        return;
    }
    // As in SetPosition, the untouched half of the pose is read before the transform changes.
    const Vector3 p = position();
    transform()->SetRotation(q.normalized());
    if (BodyRecord* b = Live(*this)) {
        PhysicsWorld::Find()->TeleportBody(*b, p, q.normalized());
        b->seenChange = transform()->changeCount();
    }
}

void RigidBody::MovePosition(const Vector3& p) {
    if (!CheckFinite(*this, "MovePosition target", p)) return;
    if (BodyRecord* b = Live(*this)) {
        // Only records a target: position() does not change through this call, and a second call
        // before the target is used replaces the first. Without a live body the transform moves at
        // once.
        b->hasMovePosition = true;
        b->movePosition = p;
        return;
    }
    transform()->SetPosition(p);
}

void RigidBody::MoveRotation(const Quaternion& q) {
    if (!Detail::IsFinite(q)) {
        Log::Error("RigidBody on \"{}\": MoveRotation target is not finite; refused", name());
        return;
    }
    if (BodyRecord* b = Live(*this)) {
        b->hasMoveRotation = true;
        b->moveRotation = q.normalized();
        return;
    }
    transform()->SetRotation(q.normalized());
}

// --- forces ---------------------------------------------------------------------------------------------------

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    if (!CheckFinite(*this, "force", force)) return;
    if (isKinematic_ || force.sqrMagnitude() == 0.0f) return;
    BodyRecord* b = Live(*this);
    if (!b) return;
    const btVector3 f = Detail::ToBt(force);
    // Force and Acceleration add to the force sum, Impulse and VelocityChange to the impulse sum.
    // The mass-free modes are multiplied by mass so that both share one unit: with mass 2, an
    // acceleration of 5 adds 10 N and a velocity change of 3 adds 6 N s. Since these are sums,
    // velocity() does not show the push right after the call.
    switch (mode) {
        case ForceMode::Force: b->force += f; break;
        case ForceMode::Acceleration: b->force += f * mass_; break;
        case ForceMode::Impulse: b->impulse += f; break;
        case ForceMode::VelocityChange: b->impulse += f * mass_; break;
    }
}

void RigidBody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    if (!CheckFinite(*this, "force", force)) return;
    // Turns the vector from the body's axes into world axes; AddForce expects world space.
    AddForce(rotation() * force, mode);
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckFinite(*this, "torque", torque)) return;
    if (isKinematic_ || torque.sqrMagnitude() == 0.0f) return;
    BodyRecord* b = Live(*this);
    if (!b) return;
    const btVector3 t = Detail::ToBt(torque);
    switch (mode) {
        case ForceMode::Force: b->torque += t; break;
        // The inertia tensor plays the part mass has in AddForce. It must be the world one, since
        // the torque is given in world axes and the moments change with the body's orientation.
        case ForceMode::Acceleration: b->torque += WorldInertia(*b->body) * t; break;
        case ForceMode::Impulse: b->angularImpulse += t; break;
        case ForceMode::VelocityChange: b->angularImpulse += WorldInertia(*b->body) * t; break;
    }
}

void RigidBody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckFinite(*this, "torque", torque)) return;
    AddTorque(rotation() * torque, mode);
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!CheckFinite(*this, "force", force) || !CheckFinite(*this, "force position", position)) return;
    if (isKinematic_ || force.sqrMagnitude() == 0.0f) return;
    BodyRecord* b = Live(*this);
    // The lever arm below needs the body's mass centre, so without a live body the push is dropped
    // rather than stored.
    if (!b) return;
    // Mass-free modes push like the matching mass-scaled ones.
    Vector3 f = force;
    // Both mass-free modes are scaled by mass alone, so the resulting turn still depends on the
    // body's inertia.
    ForceMode m = mode;
    if (mode == ForceMode::Acceleration) {
        f = force * mass_;
        m = ForceMode::Force;
    } else if (mode == ForceMode::VelocityChange) {
        f = force * mass_;
        m = ForceMode::Impulse;
    }
    // The arm runs from the mass centre, not from the transform's origin. A force of (0, 0, 10)
    // applied at an arm of (2, 0, 0) adds the torque (0, -20, 0); one through the centre adds
    // none.
    const btVector3 r = Detail::ToBt(position) - b->body->getCenterOfMassPosition();
    const btVector3 fb = Detail::ToBt(f);
    if (m == ForceMode::Force) {
        b->force += fb;
        b->torque += r.cross(fb);
    } else {
        b->impulse += fb;
        b->angularImpulse += r.cross(fb);
    }
}

void RigidBody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!CheckFinite(*this, "explosionForce", explosionForce) ||
        !CheckFinite(*this, "explosion position", explosionPosition) ||
        !CheckFinite(*this, "explosionRadius", explosionRadius) ||
        !CheckFinite(*this, "upwardsModifier", upwardsModifier))
        return;
    if (isKinematic_ || !Live(*this)) return;
    // The push acts on the nearest point of the body's collider bounds, so an off-centre blast
    // also spins it.
    const Vector3 point = ClosestPointOnBounds(explosionPosition);
    const float distance = Vector3::Distance(point, explosionPosition);
    float falloff = 1.0f;
    // Linear falloff: radius 10 and distance 4 leave 0.6, so a force of 500 acts as 300. A radius
    // of zero or less means full force at any distance.
    if (explosionRadius > 0.0f) {
        if (distance > explosionRadius) return;
        falloff = 1.0f - distance / explosionRadius;
    }
    // Lowering the apparent centre tilts the push upwards. It affects direction only; the falloff
    // above used the real position.
    const Vector3 center = explosionPosition - Vector3::up * upwardsModifier;
    Vector3 dir = point - center;
    // When the point coincides with the centre there is no direction to normalize, so the push
    // goes toward the mass centre, and straight up if that coincides too.
    if (dir.sqrMagnitude() < 1e-12f) dir = worldCenterOfMass() - center;
    if (dir.sqrMagnitude() < 1e-12f) dir = Vector3::up;
    AddForceAtPosition(dir.normalized() * (explosionForce * falloff), point, mode);
}

Vector3 RigidBody::GetPointVelocity(const Vector3& worldPoint) const {
    if (BodyRecord* b = Live(*this)) {
        // The velocity at a point is v + w x r, with r from the mass centre in world axes. For v =
        // (1, 0, 0), w = (0, 2, 0) and r = (0, 0, 3) that is (7, 0, 0). The kinematic branch
        // applies the same formula to the interpolation velocities.
        const btVector3 r = Detail::ToBt(worldPoint) - b->body->getCenterOfMassPosition();
        if (isKinematic_) {
            return Detail::FromBt(b->body->getInterpolationLinearVelocity() +
                                  b->body->getInterpolationAngularVelocity().cross(r));
        }
        return Detail::FromBt(b->body->getVelocityInLocalPoint(r));
    }
    return pendingVelocity_;
}

Vector3 RigidBody::GetRelativePointVelocity(const Vector3& localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

Vector3 RigidBody::localVelocity() const { return Quaternion::Inverse(rotation()) * velocity(); }

Vector3 RigidBody::ClosestPointOnBounds(const Vector3& position) const {
    std::vector<Collider*> colliders;
    gameObject()->GetComponentsInChildren(colliders, false);
    bool any = false;
    Vector3 best = position;
    float bestDistance = 0.0f;
    for (Collider* c : colliders) {
        // Child objects can carry bodies of their own; their colliders are skipped, as are
        // disabled ones and triggers.
        if (!c->enabled() || c->isTrigger() || c->attachedRigidbody() != this) continue;
        const Vector3 p = c->ClosestPointOnBounds(position);
        const float d = Vector3::SqrDistance(p, position);
        // Squared distances are enough for comparing. On a tie the earlier collider stays.
        if (!any || d < bestDistance) {
            any = true;
            best = p;
            bestDistance = d;
        }
    }
    // With no usable collider the mass centre stands in, so AddExplosionForce still has a point to
    // push.
    return any ? best : worldCenterOfMass();
}

bool RigidBody::SweepTest(const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                          QueryTriggerInteraction queryTriggers) {
    // Infinity is a valid distance here, so only NaN is refused for it.
    if (!CheckFinite(*this, "sweep direction", direction) || std::isnan(maxDistance)) return false;
    BodyRecord* b = Live(*this);
    if (!b || direction.sqrMagnitude() == 0.0f || maxDistance <= 0.0f) return false;
    PhysicsWorld& w = *PhysicsWorld::Find();
    Detail::QueryFilter filter;
    // Leaves the body's own colliders out, which would otherwise block the sweep from the start.
    filter.ignoreBody = b;
    filter.hitTriggers = queryTriggers == QueryTriggerInteraction::Collide ||
                         (queryTriggers == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
    const Vector3 dir = direction.normalized();
    // Bounds an infinite distance: multiplying a zero component of the direction by infinity would
    // give NaN in the end point.
    const float length = std::min(maxDistance, 1e4f);
    bool found = false;
    Detail::RawHit best;
    for (Detail::ColliderRecord* c : b->children) {
        // Bullet sweeps convex shapes only, so children of other kinds take no part in the test.
        if (!c->shape || !c->shape->isConvex()) continue;
        // Built per child because children can sit on different layers. If a child's layer
        // collides with layers 0 and 3 only, the mask is 1 | 8 = 9.
        int mask = 0;
        for (int layer = 0; layer < 32; ++layer)
            if (w.LayersCollide(c->layer, layer)) mask |= 1 << layer;
        filter.layerMask = mask;
        const btTransform from = w.ColliderWorld(*c);
        Detail::RawHit hit;
        // Each child is swept from its own pose along the same path, and the shortest hit of them
        // all is kept.
        if (w.SweepFirst(static_cast<const btConvexShape&>(*c->shape), from,
                         from.getOrigin() + Detail::ToBt(dir * length), filter, hit) &&
            (!found || hit.distance < best.distance)) {
            best = hit;
            found = true;
        }
    }
    // hitInfo is written only on a hit; after false it still holds what the caller had in it.
    if (found) w.FillHit(best, hitInfo);
    return found;
}

}  // namespace Engine
