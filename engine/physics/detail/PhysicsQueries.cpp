// Ray, sweep and overlap queries against the world, with layer masks, trigger choice and the child collider
// of a compound resolved for every hit.
//
// Static colliders are found through the static grid and bodies through their own tree (not Bullet's broadphase,
// whose walk costs several times more over a city of boxes); each collider is then answered on its own: boxes,
// spheres and capsules exactly (PrimitiveCasts), static meshes through their ray grid, anything else (convex hulls,
// box sweeps) through Bullet's test of that one shape.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/MeshCache.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PrimitiveCasts.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <type_traits>

namespace Engine::Detail {
namespace {

// Does the filter let this Bullet object through at all (before looking at compound children)?
bool ObjectPasses(const btCollisionObject* obj, const QueryFilter& f) {
    // The user index tells what the user pointer holds, a BodyRecord or a ColliderRecord, so it
    // has to be checked before either cast.
    switch (obj->getUserIndex()) {
        case kBodyObject: {
            const auto* b = static_cast<const BodyRecord*>(obj->getUserPointer());
            if (b == f.ignoreBody) return false;
            // With dynamicBodies off, kinematic bodies still pass; the non-kinematic ones are
            // dropped.
            if (!f.dynamicBodies && !b->rb->isKinematic()) return false;
            // A coarse test for the body as a whole: one matching bit lets it in, and LeafPasses
            // or Resolve then checks the layer of the single collider. The ignored collider is
            // left to them too, since its siblings on the same body may still be hit.
            return (b->layerBits & f.layerMask) != 0;
        }
        case kStaticObject:
        case kTriggerObject: {
            const auto* r = static_cast<const ColliderRecord*>(obj->getUserPointer());
            // A static or trigger object may still carry a body, so the choice about dynamic
            // bodies has to be repeated here.
            if (!f.dynamicBodies && r->body && !r->body->rb->isKinematic()) return false;
            // The test for a null ignoreBody matters: without it, a collider with no body would
            // compare equal to the null ignoreBody and be refused by queries that ignore nothing.
            // Layers are bit positions: layer 3 is tested against mask bit 8.
            return r != f.ignoreCollider && (!f.ignoreBody || r->body != f.ignoreBody) &&
                   (!r->trigger || f.hitTriggers) && ((1 << r->layer) & f.layerMask) != 0;
        }
        default:
            // Objects with another user index have no record that could be reported, so they are
            // refused.
            return false;
    }
}

// The collider a hit on obj (child or triangle `index`) belongs to, if the filter accepts it.
ColliderRecord* Resolve(const btCollisionObject* obj, int index, const QueryFilter& f) {
    ColliderRecord* r = nullptr;
    if (obj->getUserIndex() == kBodyObject) {
        const auto* b = static_cast<const BodyRecord*>(obj->getUserPointer());
        // A direct body has its one collider's shape set without a compound, so the index Bullet
        // reports is not a child number and is ignored.
        if (b->direct && !b->children.empty()) {
            r = b->children[0];
        } else {
            // For a compound the index is the child number and must match the order of children.
            // An index out of range gives null, which callers treat as no hit.
            if (index < 0 || index >= static_cast<int>(b->children.size())) return nullptr;
            r = b->children[index];
        }
    } else if (obj->getUserIndex() == kStaticObject || obj->getUserIndex() == kTriggerObject) {
        r = static_cast<ColliderRecord*>(obj->getUserPointer());
    }
    // Repeats the filter for the single collider, because ObjectPasses judged a body by its
    // combined layer bits and knows nothing of which child was hit.
    if (!r || r == f.ignoreCollider) return nullptr;
    if (r->trigger && !f.hitTriggers) return nullptr;
    if (((1 << r->layer) & f.layerMask) == 0) return nullptr;
    return r;
}

// Checks one collider only. It does not look at ignoreBody or dynamicBodies, so ObjectPasses must
// have accepted the object first, as ForEachLeaf makes sure.
bool LeafPasses(const ColliderRecord& r, const QueryFilter& f) {
    return &r != f.ignoreCollider && (!r.trigger || f.hitTriggers) && ((1 << r.layer) & f.layerMask) != 0;
}

// Calls leaf(record, object, shape, pose) for every collider of a Bullet object that the filter lets through:
// a static collider or trigger, a body's only collider, or each child of a body's compound. Static meshes
// answered by their own grid are left out when asked.
template <typename Leaf>
void ForEachLeaf(btCollisionObject* obj, const QueryFilter& f, bool skipGridMeshes, Leaf&& leaf) {
    if (!ObjectPasses(obj, f)) return;
    const int kind = obj->getUserIndex();
    if (kind == kStaticObject || kind == kTriggerObject) {
        auto* r = static_cast<ColliderRecord*>(obj->getUserPointer());
        // Rays ask for grid meshes to be skipped because RayGridMeshes has already answered them.
        // Sweeps keep them, as the grid is used for rays alone.
        if ((skipGridMeshes && r->gridMesh) || !LeafPasses(*r, f)) return;
        leaf(*r, *obj, *obj->getCollisionShape(), obj->getWorldTransform());
        return;
    }
    if (kind != kBodyObject) return;
    auto* b = static_cast<BodyRecord*>(obj->getUserPointer());
    const btCollisionShape* shape = obj->getCollisionShape();
    if (b->children.empty()) return;
    // Without a compound the object's own shape and transform are those of the single collider, so
    // no child transform is applied.
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        if (LeafPasses(*b->children[0], f)) leaf(*b->children[0], *obj, *shape, obj->getWorldTransform());
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // Child shape i and children[i] describe the same collider, so both lists must be kept in the
    // same order. The smaller count is used so that neither is read past its end while their sizes
    // differ.
    const int n = std::min(compound->getNumChildShapes(), static_cast<int>(b->children.size()));
    for (int i = 0; i < n; ++i) {
        ColliderRecord& r = *b->children[static_cast<std::size_t>(i)];
        if (!LeafPasses(r, f)) continue;
        // The child transform is relative to the body, so the body's world transform goes on the
        // left. Swapping the two would place children wrongly on any turned body.
        leaf(r, *obj, *compound->getChildShape(i), obj->getWorldTransform() * compound->getChildTransform(i));
    }
}

// Whether the segment (grown by `grow`) can touch the shape's bounds at all: spares Bullet's narrow phase.
bool CrossesBounds(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to,
                   btScalar grow) {
    // The bounds are recomputed for the pose passed in, which for a compound child is not the pose
    // of its Bullet object.
    btVector3 lo, hi, normal;
    shape.getAabb(pose, lo, hi);
    const btVector3 g(grow, grow, grow);
    // btRayAabb reads this as the far end of the segment and overwrites it with the entry point,
    // so it has to start at 1 for the whole segment to count.
    btScalar param = 1;
    return btRayAabb(from, to, lo - g, hi + g, param, normal);
}

// Result of one leaf test. The fraction runs from 0 at the start of the segment to 1 at its end;
// triangle stays -1 when there is no triangle to report. The contents mean something only after
// RayLeaf or SweepLeaf has returned true.
struct LeafHit {
    btScalar fraction = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    int triangle = -1;
};

// A ray against one collider's shape at pose, no farther than maxFraction; a ray starting inside a shape
// does not hit it.
bool RayLeaf(btCollisionObject& obj, const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
             const btVector3& to, btScalar maxFraction, LeafHit& out) {
    if (IsPrimitive(shape)) {
        CastHit h;
        // The zero radius makes this a plain ray. Any result other than Hit counts as a miss and
        // does not fall through to Bullet.
        if (CastPrimitive(shape, pose, from, to, 0, maxFraction, h) != CastResult::Hit) return false;
        out.fraction = h.fraction;
        out.point = from.lerp(to, h.fraction);
        out.normal = h.normal;
        out.triangle = -1;
        return true;
    }
    if (!CrossesBounds(shape, pose, from, to, 0)) return false;
    // Collects the nearest hit Bullet reports for this one shape. It writes straight into the
    // caller's LeafHit, so found tells whether those values were set.
    struct Closest final : btCollisionWorld::RayResultCallback {
        const btTransform& pose;
        LeafHit& hit;
        bool found = false;
        Closest(const btTransform& p, LeafHit& h) : pose(p), hit(h) {}
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // A mesh may report several triangles in any order, so a farther one is dropped and
            // the bound returned unchanged.
            if (found && r.m_hitFraction >= hit.fraction) return m_closestHitFraction;
            found = true;
            hit.fraction = r.m_hitFraction;
            // A normal in the shape's space only needs the rotation of the pose; the translation
            // must not be applied to a direction.
            hit.normal = normalInWorldSpace ? r.m_hitNormalLocal : pose.getBasis() * r.m_hitNormalLocal;
            hit.normal.safeNormalize();
            // Shapes without triangles, such as convex hulls, come without shape info, hence the
            // null check.
            hit.triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            // Lowering the bound lets Bullet skip whatever lies beyond this hit for the rest of
            // the test.
            m_closestHitFraction = r.m_hitFraction;
            return m_closestHitFraction;
        }
    } cb(pose, out);
    // Starting from the caller's limit rather than 1 keeps out hits behind one already found on
    // another collider.
    cb.m_closestHitFraction = maxFraction;
    // The backface flag makes a ray pass through triangles it meets from behind, so a mesh answers
    // on its front side.
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
    // A ray has no orientation, so both ends use the identity rotation. The leaf's own shape and
    // pose are passed instead of the object's, which lets a single child of a compound be tested.
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &obj, &shape, pose, cb);
    if (!cb.found) return false;
    out.point = from.lerp(to, out.fraction);
    // Triangle numbers are reported for static and trigger objects; a hit on a body's collider
    // gives -1.
    if (obj.getUserIndex() == kBodyObject) out.triangle = -1;
    return true;
}

// Spheres and capsules are swept exactly against the primitives; other shapes go through Bullet.
bool IsRound(const btConvexShape& shape) {
    return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

// How far the shape reaches from its centre, in any direction.
btScalar Reach(const btConvexShape& shape) {
    // The farthest point of a capsule is the tip of a cap: radius 0.5 and half height 1 give 1.5.
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& c = static_cast<const btCapsuleShape&>(shape);
        return c.getRadius() + c.getHalfHeight();
    }
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) return static_cast<const btSphereShape&>(shape).getRadius();
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    return std::max(lo.length(), hi.length());
}

// A convex shape swept from `start` (its pose) to `to` without turning, against one collider's shape at pose, no
// farther than maxFraction. Shapes it already touches at the start are not hits. Bullet's sweep (for what the
// primitives do not answer) stops once the shapes are within allowedPenetration of each other.
bool SweepLeaf(const btConvexShape& mover, const btTransform& start, btCollisionObject& obj,
               const btCollisionShape& shape, const btTransform& pose, const btVector3& to, btScalar maxFraction,
               btScalar allowedPenetration, LeafHit& out) {
    const btVector3& from = start.getOrigin();
    // Both sides must qualify: a round mover against a hull or mesh, or a box against anything,
    // takes the Bullet path below.
    if (IsRound(mover) && IsPrimitive(shape)) {
        CastHit h;
        if (mover.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            const auto& c = static_cast<const btCapsuleShape&>(mover);
            // World vector from the capsule's centre to the end of its inner segment. The up axis
            // may be x, y or z, so the matching column of the rotation is taken.
            const btVector3 halfAxis = start.getBasis().getColumn(c.getUpAxis()) * c.getHalfHeight();
            if (CastSegmentPrimitive(shape, pose, from, to, halfAxis, c.getRadius(), maxFraction, h) != CastResult::Hit)
                return false;
            out.point = h.point;
        } else {
            const btScalar radius = static_cast<const btSphereShape&>(mover).getRadius();
            if (CastPrimitive(shape, pose, from, to, radius, maxFraction, h) != CastResult::Hit) return false;
            // The cast follows the sphere's centre, so the contact lies one radius back along the
            // normal: centre at height 2, radius 0.5 and an upward normal give a point at height
            // 1.5.
            out.point = from.lerp(to, h.fraction) - h.normal * radius;
        }
        // A fraction of 0 means contact at the start, which is no sweep hit. SweepAll adds those
        // colliders through Overlap; SweepFirst leaves them out.
        if (h.fraction <= 0) return false;
        out.fraction = h.fraction;
        out.normal = h.normal;
        out.triangle = -1;
        return true;
    }
    // The mover is reduced to the path of its centre, and the target's bounds are grown by the
    // mover's Reach to make up for its size.
    if (!CrossesBounds(shape, pose, from, to, Reach(mover))) return false;
    struct Closest final : btCollisionWorld::ConvexResultCallback {
        const btTransform& pose;
        LeafHit& hit;
        bool found = false;
        Closest(const btTransform& p, LeafHit& h) : pose(p), hit(h) {}
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            // Start contacts are skipped without lowering the bound, so a mesh touched at the
            // start by one triangle can still report another one farther along the path.
            if (r.m_hitFraction <= 0 || (found && r.m_hitFraction >= hit.fraction)) return m_closestHitFraction;
            found = true;
            hit.fraction = r.m_hitFraction;
            hit.point = r.m_hitPointLocal;
            hit.normal = normalInWorldSpace ? r.m_hitNormalLocal : pose.getBasis() * r.m_hitNormalLocal;
            hit.normal.safeNormalize();
            hit.triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            m_closestHitFraction = r.m_hitFraction;
            return m_closestHitFraction;
        }
    } cb(pose, out);
    cb.m_closestHitFraction = maxFraction;
    // The end pose copies the start rotation and changes the origin alone, which is what keeps the
    // shape from turning.
    btTransform end = start;
    end.setOrigin(to);
    btCollisionWorld::objectQuerySingle(&mover, start, end, &obj, &shape, pose, cb, allowedPenetration);
    if (!cb.found) return false;
    if (obj.getUserIndex() == kBodyObject) out.triangle = -1;
    return true;
}

// Leaves distance unset, since a leaf knows only the fraction. The public queries multiply by the
// path length afterwards, and the sorting helpers compare distance, so that must be done before
// they run.
RawHit ToRaw(ColliderRecord& r, const LeafHit& h) {
    RawHit raw;
    raw.record = &r;
    raw.fraction = h.fraction;
    raw.point = h.point;
    raw.normal = h.normal;
    raw.triangle = h.triangle;
    return raw;
}

// Equal distances go to the collider that entered the world first, whatever order the broadphase visits in.
bool Nearer(const LeafHit& h, const ColliderRecord& r, const RawHit& best) {
    // With no record yet any hit wins. At an equal fraction of 0.5, a collider of order 4 beats
    // one of order 9, so results do not change with the layout of the tree or grid.
    return !best.record || h.fraction < best.fraction ||
           (h.fraction == best.fraction && r.order < best.record->order);
}

// Gathers the distinct colliders touching the query object. Results are appended to the caller's
// vector; start marks where this query's own entries begin, so the limit and the duplicate check
// leave earlier entries alone.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query;
    const QueryFilter& filter;
    std::vector<ColliderRecord*>& out;
    std::size_t start;
    std::size_t limit;

    OverlapCallback(const btCollisionObject* q, const QueryFilter& f, std::vector<ColliderRecord*>& o, std::size_t l)
        : query(q), filter(f), out(o), start(o.size()), limit(l) {}
    // A limit of 0 means no limit. With 5 entries already in the vector and a limit of 3, the
    // query is full at size 8.
    bool full() const { return limit && out.size() - start >= limit; }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Once full, the remaining objects are refused here, before any narrow phase work is spent
        // on them.
        if (full()) return false;
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points where the shapes are still slightly apart; a positive
        // distance is such a gap, not an overlap.
        if (cp.getDistance() > 0.0f || full()) return 0;
        // Bullet may hand over the pair in either order, so the query side is found by pointer and
        // the index is taken from the other side.
        const bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        const int index = firstIsQuery ? index1 : index0;
        ColliderRecord* rec = Resolve(other, index, filter);
        if (!rec) return 0;
        // One pair can give several contact points and a mesh several triangles, so the record is
        // searched for first. The search is linear in the results found by this query.
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), rec) == out.end()) out.push_back(rec);
        return 0;
    }
};

// Sorts from index `from` to the end; earlier entries belong to the caller and keep their place.
// The order number settles equal distances so that the result is repeatable.
void SortHits(std::vector<RawHit>& hits, std::size_t from) {
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(), [](const RawHit& a, const RawHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.record->order < b.record->order;
    });
}

// One hit per collider (the nearest), then by distance.
void KeepNearestPerCollider(std::vector<RawHit>& hits, std::size_t from) {
    // Sorting by order puts all hits of one collider side by side, nearest first. std::unique
    // merges neighbours only and keeps the first of each run, so this depends on no two records
    // sharing an order number.
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(), [](const RawHit& a, const RawHit& b) {
        if (a.record->order != b.record->order) return a.record->order < b.record->order;
        return a.distance < b.distance;
    });
    auto last = std::unique(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(),
                            [](const RawHit& a, const RawHit& b) { return a.record == b.record; });
    hits.erase(last, hits.end());
    // The list is still grouped by collider here, so it has to be sorted again by distance.
    SortHits(hits, from);
}

}  // namespace

namespace {

// A ray against one static mesh through its grid, in the mesh's own space (scale divided out, so the ray
// parameter stays the same); t < maxT.
bool RayGridOne(ColliderRecord& r, const btVector3& from, const btVector3& to, float maxT, RawHit& out) {
    const btVector3 delta = to - from;
    const btTransform pose = r.object->getWorldTransform();
    // The basis is a pure rotation, the scale being held apart in meshScale, so its transpose is
    // its inverse.
    const btMatrix3x3 toLocal = pose.getBasis().transpose();
    // The division is per axis, undoing the scale after the rotation, so no component of meshScale
    // may be zero.
    const btVector3 o = (toLocal * (from - pose.getOrigin())) / r.meshScale;
    // The direction is deliberately not normalized. At scale 2 a world delta of 10 becomes 5 in
    // the mesh, and t = 0.5 is halfway along both, so t serves directly as the world fraction.
    const btVector3 d = (toLocal * delta) / r.meshScale;
    float t;
    int triangle;
    Vector3 n;
    if (!MeshRays(*r.gridMesh).Raycast(FromBt(o), FromBt(d), maxT, t, triangle, n)) return false;
    out.record = &r;
    out.fraction = t;
    out.point = from + delta * t;
    // Normals are divided by the scale where points are multiplied, or they would tilt off a
    // stretched surface: with scale (2, 1, 1), a normal along (1, 1, 0) becomes (0.5, 1, 0) before
    // it is normalized.
    out.normal = (pose.getBasis() * (ToBt(n) / r.meshScale)).normalized();
    out.triangle = triangle;
    return true;
}

}  // namespace

// Works in two modes. With a list in all, each accepted mesh is cast over the full ray and adds
// its hit, and best and hit stay untouched. Without one, best is read as the current limit and
// lowered with each nearer hit, so later meshes are cast over a shorter ray.
void PhysicsWorld::RayGridMeshes(const btVector3& from, const btVector3& to, const QueryFilter& filter, float& best,
                                 RawHit& hit, std::vector<RawHit>* all) {
    for (ColliderRecord* r : gridMeshes_) {
        if (r == filter.ignoreCollider || (r->trigger && !filter.hitTriggers) || ((1 << r->layer) & filter.layerMask) == 0)
            continue;
        RawHit h;
        if (!RayGridOne(*r, from, to, all ? 1.0f : best, h)) continue;
        if (all) {
            all->push_back(h);
        } else if (h.fraction < best) {
            best = h.fraction;
            hit = h;
        }
    }
}

// The limit is taken by reference because the visitor may lower it during the walk. Statics go
// first, so a hit on one already shortens the tests made on bodies; the walk over movers gets no
// limit, but the leaf tests still apply it.
template <typename Visit>
void PhysicsWorld::ForEachObjectAlong(const btVector3& from, const btVector3& to, btScalar grow, const btScalar& limit,
                                      Visit&& visit) {
    statics_.Along(from, to, grow, limit, [&](ColliderRecord& r) { visit(r.object.get()); });
    movers_.Along(from, to, grow, visit);
}

template <typename Visit>
void PhysicsWorld::ForEachObjectOverlapping(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    statics_.Overlapping(lo, hi, [&](ColliderRecord& r) { visit(r.object.get()); });
    movers_.Overlapping(lo, hi, visit);
}

// Returns false and leaves hit untouched when nothing is found.
bool PhysicsWorld::RayFirst(const btVector3& from, const btVector3& to, const QueryFilter& filter, RawHit& hit) {
    Flush();
    float best = 1.0f;
    RawHit nearest;
    RayGridMeshes(from, to, filter, best, nearest, nullptr);
    // Other colliders only have to be looked for as far as the nearest hit so far.
    btScalar limit = best;
    auto leaf = [&](ColliderRecord& r, btCollisionObject& obj, const btCollisionShape& shape, const btTransform& pose) {
        LeafHit h;
        // The lambda reads the current limit on each call, so every hit accepted shortens the
        // tests that follow.
        if (!RayLeaf(obj, shape, pose, from, to, limit, h)) return;
        if (!Nearer(h, r, nearest)) return;
        nearest = ToRaw(r, h);
        limit = h.fraction;
    };
    // When a mesh was hit at fraction 0 nothing can be nearer, so the walk is skipped.
    if (limit > 0)
        ForEachObjectAlong(from, to, 0, limit, [&](btCollisionObject* obj) { ForEachLeaf(obj, filter, true, leaf); });
    if (!nearest.record) return false;
    hit = nearest;
    // The fraction becomes a world distance: 0.25 of a ray 10 long is 2.5.
    hit.distance = (to - from).length() * hit.fraction;
    return true;
}

// Appends to out and keeps what the caller already had there. Each collider is tested over the
// full ray, as a near hit must not hide those behind it.
void PhysicsWorld::RayAll(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                          std::vector<RawHit>& out) {
    Flush();
    const std::size_t start = out.size();
    float unused = 1.0f;
    RawHit none;
    RayGridMeshes(from, to, filter, unused, none, &out);
    auto leaf = [&](ColliderRecord& r, btCollisionObject& obj, const btCollisionShape& shape, const btTransform& pose) {
        LeafHit h;
        if (RayLeaf(obj, shape, pose, from, to, 1.0f, h)) out.push_back(ToRaw(r, h));
    };
    const btScalar whole = 1;
    ForEachObjectAlong(from, to, 0, whole, [&](btCollisionObject* obj) { ForEachLeaf(obj, filter, true, leaf); });
    const float length = (to - from).length();
    // Distances must be filled in before KeepNearestPerCollider, which sorts by them.
    for (std::size_t i = start; i < out.size(); ++i) out[i].distance = length * out[i].fraction;
    KeepNearestPerCollider(out, start);
}

void PhysicsWorld::Sweep(const btConvexShape& shape, const btTransform& from, const btVector3& to,
                         const QueryFilter& filter, RawHit* first, std::vector<RawHit>* all) {
    // Round shapes ask for no allowed penetration, including when they meet a mesh or hull through
    // Bullet. Other shapes use the world's own setting.
    const btScalar allowed = IsRound(shape) ? 0 : world_->getDispatchInfo().m_allowedCcdPenetration;
    RawHit nearest;
    btScalar limit = 1;
    auto leaf = [&](ColliderRecord& r, btCollisionObject& obj, const btCollisionShape& target, const btTransform& pose) {
        LeafHit h;
        // When collecting all hits the limit stays at 1; when looking for the first, it shrinks
        // with every nearer hit.
        if (!SweepLeaf(shape, from, obj, target, pose, to, limit, allowed, h)) return;
        if (all) {
            all->push_back(ToRaw(r, h));
        } else if (Nearer(h, r, nearest)) {
            nearest = ToRaw(r, h);
            limit = h.fraction;
        }
    };
    ForEachObjectAlong(from.getOrigin(), to, Reach(shape), limit,
                       [&](btCollisionObject* obj) { ForEachLeaf(obj, filter, false, leaf); });
    // A null record in the result means nothing was hit. Distance is not set here; SweepFirst and
    // SweepAll do that.
    if (first) *first = nearest;
}

bool PhysicsWorld::SweepFirst(const btConvexShape& shape, const btTransform& from, const btVector3& to,
                              const QueryFilter& filter, RawHit& hit) {
    Flush();
    RawHit best;
    Sweep(shape, from, to, filter, &best, nullptr);
    if (!best.record) return false;
    hit = best;
    hit.distance = (to - from.getOrigin()).length() * hit.fraction;
    return true;
}

void PhysicsWorld::SweepAll(const btConvexShape& shape, const btTransform& from, const btVector3& to,
                            const QueryFilter& filter, std::vector<RawHit>& out) {
    Flush();
    const std::size_t start = out.size();
    Sweep(shape, from, to, filter, nullptr, &out);
    const btVector3 travel = to - from.getOrigin();
    const float length = travel.length();
    for (std::size_t i = start; i < out.size(); ++i) out[i].distance = length * out[i].fraction;
    // Colliders already touched at the start: distance 0, no point, normal against the sweep.
    std::vector<ColliderRecord*> touching;
    // The sweep leaves out contacts at fraction 0, so a separate overlap at the start pose finds
    // them.
    Overlap(shape, from, filter, touching);
    // A sweep downward gives an upward normal. A sweep of zero length has no direction, so the
    // normal stays zero instead of being divided by zero.
    const btVector3 against = length > 0.0f ? -travel / length : btVector3(0, 0, 0);
    for (ColliderRecord* r : touching) {
        // A collider touched at the start may also have given a hit farther along, for example on
        // another triangle. That hit is removed so the start contact alone stands for it.
        out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                                 [r](const RawHit& h) { return h.record == r; }),
                  out.end());
        RawHit h;
        h.record = r;
        h.normal = against;
        out.push_back(h);
    }
    KeepNearestPerCollider(out, start);
}

void PhysicsWorld::ContactTest(btCollisionObject& query, btCollisionWorld::ContactResultCallback& callback) {
    btVector3 lo, hi;
    query.getCollisionShape()->getAabb(query.getWorldTransform(), lo, hi);
    // As Bullet's broadphase would: its boxes are grown by the contact threshold.
    const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    ForEachObjectOverlapping(lo - grow, hi + grow, [&](btCollisionObject* obj) {
        // The handle is checked before needsCollision because the callback dereferences the proxy
        // it is given.
        if (obj == &query || !obj->getBroadphaseHandle() || !callback.needsCollision(obj->getBroadphaseHandle()))
            return;
        world_->contactPairTest(&query, obj, callback);
    });
}

void PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                           std::vector<ColliderRecord*>& out, std::size_t limit) {
    Flush();
    btCollisionObject query;
    // Bullet's setter wants a non-const pointer. The query object is a local used for pair tests
    // and is not added to the world, so the shape must merely outlive this call.
    query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    query.setWorldTransform(pose);
    query.setUserIndex(kQueryObject);
    const std::size_t start = out.size();
    OverlapCallback cb(&query, filter, out, limit);
    ContactTest(query, cb);
    // Sorted by entry into the world, not by the order of the walk. With a limit, the walk still
    // decides which colliders are kept; the sort then arranges those.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
}

// Tests a single collider with no filter at all: layer, trigger and ignore settings play no part.
bool PhysicsWorld::RayOne(const ColliderRecord& record, const btVector3& from, const btVector3& to, RawHit& hit) {
    if (!record.shape || record.degenerate) return false;
    // The grid path reads the pose from the record's Bullet object, so a record with a grid mesh
    // must have one.
    if (record.gridMesh) {
        if (!RayGridOne(const_cast<ColliderRecord&>(record), from, to, 1.0f, hit)) return false;
        hit.distance = (to - from).length() * hit.fraction;
        return true;
    }
    const btTransform pose = ColliderWorld(record);
    // A temporary object carries the shape at the pose computed from the record, so a collider
    // that is one child of a compound can be tested alone.
    btCollisionObject probe;
    probe.setCollisionShape(record.shape.get());
    probe.setWorldTransform(pose);
    LeafHit h;
    if (!RayLeaf(probe, *record.shape, pose, from, to, 1.0f, h)) return false;
    hit = ToRaw(const_cast<ColliderRecord&>(record), h);
    hit.triangle = -1;
    hit.distance = (to - from).length() * hit.fraction;
    return true;
}

// A hit without a record gives a null collider; the remaining values are passed on as they are.
void PhysicsWorld::FillHit(const RawHit& raw, RaycastHit& hit) const {
    hit.Assign(raw.record ? raw.record->collider : nullptr, FromBt(raw.point), FromBt(raw.normal), raw.distance,
               raw.triangle);
}

}  // namespace Engine::Detail
