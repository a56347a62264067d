/*
 * Connects collider components to the physics world and answers geometric queries about a single
 * collider. Enabling registers a collider; disabling, destroying or deleting it takes it out
 * again, while setters store a value and report the change through ShapeChanged. Queries go the
 * other way: they find the world, flush its pending changes, fetch this collider's record and
 * compute from that. The record, not the component's own fields, is what the queries read, so
 * Flush has to come before Record. Without a world or record each query returns a fallback instead
 * of failing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>

namespace Engine {

using Detail::PhysicsWorld;

namespace {

bool Finite(const Vector3& v) { return Detail::IsFinite(v); }

// Only logs. Setters return through this call before assigning, so the previous value stays in
// force and no rebuild is requested.
void RefuseValue(const Collider& c, const char* what) {
    Log::Error("{} on \"{}\": {} must be finite; the change is refused", c.typeName(), c.name(), what);
}

// Nearest point of a convex shape (in its own frame) to p, or p itself when p is inside.
btVector3 ClosestOnConvex(const btConvexShape& shape, const btVector3& p) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // The margin is included so that the clamp reaches the box's full surface. With half
            // extents (1, 1, 1), p = (3, 0.5, -2) gives (1, 0.5, -1), and a point inside comes
            // back unchanged.
            const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return btVector3(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                             std::clamp(p.z(), -h.z(), h.z()));
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape&>(shape).getRadius();
            const float len = p.length();
            // The inside test also keeps p at the centre (len 0) away from the division. With r =
            // 2, p = (0, 0, 8) is scaled by 0.25 to (0, 0, 2).
            return len <= r ? p : p * (r / len);
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const int axis = capsule.getUpAxis();
            const float half = capsule.getHalfHeight();
            btVector3 c(0, 0, 0);
            // Clamping along the axis gives the nearest point of the inner segment, and the
            // capsule is everything within r of that segment. Bullet's half height leaves out the
            // round caps. For a Y capsule with half 1 and r 0.5, p = (0, 4, 0) gives c = (0, 1, 0)
            // and the result (0, 1.5, 0).
            c[axis] = std::clamp(p[axis], -half, half);
            const btVector3 d = p - c;
            const float len = d.length();
            const float r = capsule.getRadius();
            return len <= r ? p : c + d * (r / len);
        }
        default: {
            // Other convex shapes have no closed formula here, so p becomes a sphere of zero
            // radius and GJK measures its distance to the shape. The shape is body B at identity,
            // which keeps the result in the shape's own frame.
            btSphereShape point(0.0f);
            point.setMargin(0.0f);
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver epa;
            btGjkPairDetector gjk(&point, &shape, &simplex, &epa);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = btTransform(btQuaternion::getIdentity(), p);
            input.m_transformB = btTransform::getIdentity();
            btPointCollector result;
            gjk.getClosestPoints(input, result, nullptr);
            // No result, or a distance of zero or less, counts as touching or inside, so p itself
            // is the answer.
            if (!result.m_hasResult || result.m_distance <= 0.0f) return p;
            // Bullet reports the contact point on body B, which is the shape; swapping the two
            // bodies above would return the query point instead.
            return result.m_pointInWorld;
        }
    }
}

}  // namespace

Collider::~Collider() {
    // link_ is tested first, so a collider that holds no link skips the world lookup.
    if (link_) {
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterCollider(*this);
    }
}

// Get is used only here; the other hooks use Find and accept null, so a collider can be disabled
// or destroyed when there is no world.
void Collider::OnEngineEnable() { PhysicsWorld::Get().RegisterCollider(*this); }

void Collider::OnEngineDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterCollider(*this);
}

// The owning body is the nearest one at or above the object, so a new parent can mean a different
// body.
void Collider::OnEngineParentChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ColliderChanged(*this);
}

void Collider::OnEngineDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->UnregisterCollider(*this);
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again returns early and spares the world a rebuild.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
    // Whatever was passed in counts as shared, so the next material() call clones it rather than
    // handing out the caller's object.
    ownMaterial_ = false;
}

std::shared_ptr<PhysicMaterial> Collider::material() {
    // Clones once, then returns the same instance until SetSharedMaterial clears the flag. A
    // shared "Ice" becomes "Ice (Instance)"; with no material set, the default surface is cloned.
    if (!ownMaterial_ || !material_) {
        auto copy = std::make_shared<PhysicMaterial>(material_ ? *material_ : PhysicMaterial::Default());
        copy->SetName(copy->name() + " (Instance)");
        material_ = std::move(copy);
        ownMaterial_ = true;
    }
    return material_;
}

RigidBody* Collider::attachedRigidbody() const {
    PhysicsWorld* w = PhysicsWorld::Find();
    if (!w) return nullptr;
    w->Flush();
    Detail::ColliderRecord* r = w->Record(*this);
    // Null covers both a collider that is not in the world and a static one.
    return r && r->body ? r->body->rb : nullptr;
}

Bounds Collider::bounds() const {
    PhysicsWorld* w = PhysicsWorld::Find();
    Detail::ColliderRecord* r = nullptr;
    if (w) {
        w->Flush();
        r = w->Record(*this);
    }
    if (!r) return Bounds(transform()->position(), Vector3::zero);
    return w->ColliderBounds(*r);
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const {
    const Bounds b = bounds();
    // Min caps each coordinate at the upper corner, then Max lifts it to the lower one, so a
    // position inside the box is returned as it is.
    return Vector3::Max(b.min(), Vector3::Min(b.max(), position));
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (!Finite(position)) {
        Log::Error("ClosestPoint: position is not finite");
        return position;
    }
    PhysicsWorld* w = PhysicsWorld::Find();
    Detail::ColliderRecord* r = nullptr;
    if (w) {
        w->Flush();
        r = w->Record(*this);
    }
    // A missing or degenerate shape has no surface to measure, so the object's position stands in.
    if (!r || !r->shape || r->degenerate) return transform()->position();
    // The cast further down is valid only for convex shapes; a concave one gets the coarser answer
    // from its bounding box.
    if (!r->shape->isConvex()) return ClosestPointOnBounds(position);
    const btTransform pose = w->ColliderWorld(*r);
    // The shape is defined in its own frame, so the point is moved there and the result moved
    // back. btTransform::inverse transposes the basis, which is right only for a pose without
    // scale.
    const btVector3 local = pose.inverse() * Detail::ToBt(position);
    const btVector3 nearest = ClosestOnConvex(static_cast<const btConvexShape&>(*r->shape), local);
    return Detail::FromBt(pose * nearest);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    // Only NaN is refused for the distance; infinity is a valid way to ask for an unlimited ray
    // and is capped below.
    if (!Finite(ray.origin()) || !Finite(ray.direction()) || std::isnan(maxDistance)) {
        Log::Error("Collider.Raycast: ray or distance is not finite");
        return false;
    }
    if (maxDistance <= 0.0f || ray.direction().sqrMagnitude() == 0.0f) return false;
    PhysicsWorld* w = PhysicsWorld::Find();
    if (!w) return false;
    w->Flush();
    Detail::ColliderRecord* r = w->Record(*this);
    if (!r) return false;
    // The cap keeps the end point finite: from the origin along (0, 0, 1), an infinite distance
    // ends at (0, 0, 10000).
    const float length = std::min(maxDistance, 1e4f);
    const btVector3 from = Detail::ToBt(ray.origin());
    const btVector3 to = Detail::ToBt(ray.origin() + ray.direction() * length);
    Detail::RawHit raw;
    // hitInfo is filled only after a hit, so on false this method has not written to it.
    if (!w->RayOne(*r, from, to, raw)) return false;
    w->FillHit(raw, hitInfo);
    return true;
}

// --- shapes ---------------------------------------------------------------------------------------------------

void BoxCollider::SetCenter(const Vector3& center) {
    // RefuseValue returns void, so a void setter can log and leave in one statement. The shape
    // setters below follow the same pattern: check, store, then notify.
    if (!Finite(center)) return RefuseValue(*this, "center");
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    if (!Finite(size)) return RefuseValue(*this, "size");
    size_ = size;
    ShapeChanged();
}

void SphereCollider::SetCenter(const Vector3& center) {
    if (!Finite(center)) return RefuseValue(*this, "center");
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) return RefuseValue(*this, "radius");
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    if (!Finite(center)) return RefuseValue(*this, "center");
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) return RefuseValue(*this, "radius");
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height)) return RefuseValue(*this, "height");
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // The number is an axis index, so anything outside 0 to 2 is refused and the old direction
    // kept.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on \"{}\": direction {} is not 0 (X), 1 (Y) or 2 (Z); the change is refused",
                   name(), axis);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

// The collider shares ownership of the mesh. Its geometry needs no check here because
// CollisionMesh::Create has already validated it.
void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

}  // namespace Engine
