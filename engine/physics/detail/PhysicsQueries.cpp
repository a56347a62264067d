// Ray, sweep and overlap queries against the world, with layer masks, trigger choice and the child collider
// of a compound resolved for every hit.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/MeshCache.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace Engine::detail {
namespace {

// Does the filter let this Bullet object through at all (before looking at compound children)?
bool ObjectPasses(const btCollisionObject* obj, const QueryFilter& f) {
    switch (obj->getUserIndex()) {
        case kBodyObject: {
            const auto* b = static_cast<const BodyRecord*>(obj->getUserPointer());
            if (b == f.ignoreBody) return false;
            return (b->layerBits & f.layerMask) != 0;
        }
        case kStaticObject:
        case kTriggerObject: {
            const auto* r = static_cast<const ColliderRecord*>(obj->getUserPointer());
            return r != f.ignoreCollider && (!f.ignoreBody || r->body != f.ignoreBody) &&
                   (!r->trigger || f.hitTriggers) && ((1 << r->layer) & f.layerMask) != 0;
        }
        default:
            return false;
    }
}

// The collider a hit on obj (child or triangle `index`) belongs to, if the filter accepts it.
ColliderRecord* Resolve(const btCollisionObject* obj, int index, const QueryFilter& f) {
    ColliderRecord* r = nullptr;
    if (obj->getUserIndex() == kBodyObject) {
        const auto* b = static_cast<const BodyRecord*>(obj->getUserPointer());
        if (b->direct && !b->children.empty()) {
            r = b->children[0];
        } else {
            if (index < 0 || index >= static_cast<int>(b->children.size())) return nullptr;
            r = b->children[index];
        }
    } else if (obj->getUserIndex() == kStaticObject || obj->getUserIndex() == kTriggerObject) {
        r = static_cast<ColliderRecord*>(obj->getUserPointer());
    }
    if (!r || r == f.ignoreCollider) return nullptr;
    if (r->trigger && !f.hitTriggers) return nullptr;
    if (((1 << r->layer) & f.layerMask) == 0) return nullptr;
    return r;
}

int TriangleOf(const btCollisionObject* obj, int index) {
    return obj->getUserIndex() == kBodyObject ? -1 : index;
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
    const QueryFilter& filter;
    btVector3 from, to;
    bool all;
    RawHit best;
    std::vector<RawHit>* out;

    RayCallback(const btVector3& f, const btVector3& t, const QueryFilter& q, bool collectAll, std::vector<RawHit>* o)
        : filter(q), from(f), to(t), all(collectAll), out(o) {
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Static triangle meshes are walked on their own grid.
        if (obj->getUserIndex() == kStaticObject || obj->getUserIndex() == kTriggerObject) {
            if (static_cast<const ColliderRecord*>(obj->getUserPointer())->gridMesh) return false;
        }
        return ObjectPasses(obj, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* rec = Resolve(r.m_collisionObject, index, filter);
        if (!rec) return m_closestHitFraction;
        RawHit hit;
        hit.record = rec;
        hit.fraction = r.m_hitFraction;
        hit.point = from.lerp(to, r.m_hitFraction);
        hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal.safeNormalize();
        hit.triangle = TriangleOf(r.m_collisionObject, index);
        if (all) {
            out->push_back(hit);
            return m_closestHitFraction;
        }
        if (!best.record || hit.fraction < best.fraction) {
            best = hit;
            m_closestHitFraction = hit.fraction;
            m_collisionObject = r.m_collisionObject;
        }
        return m_closestHitFraction;
    }
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    bool all;
    RawHit best;
    std::vector<RawHit>* out;

    SweepCallback(const QueryFilter& q, bool collectAll, std::vector<RawHit>* o) : filter(q), all(collectAll), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Shapes already overlapping at the start are not hits of a sweep.
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* rec = Resolve(r.m_hitCollisionObject, index, filter);
        if (!rec) return m_closestHitFraction;
        RawHit hit;
        hit.record = rec;
        hit.fraction = r.m_hitFraction;
        hit.point = r.m_hitPointLocal;
        hit.normal = normalInWorldSpace
                         ? r.m_hitNormalLocal
                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal.safeNormalize();
        hit.triangle = TriangleOf(r.m_hitCollisionObject, index);
        if (all) {
            out->push_back(hit);
            return m_closestHitFraction;
        }
        if (!best.record || hit.fraction < best.fraction) {
            best = hit;
            m_closestHitFraction = hit.fraction;
        }
        return m_closestHitFraction;
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query;
    const QueryFilter& filter;
    std::vector<ColliderRecord*>& out;
    std::size_t start;
    std::size_t limit;

    OverlapCallback(const btCollisionObject* q, const QueryFilter& f, std::vector<ColliderRecord*>& o, std::size_t l)
        : query(q), filter(f), out(o), start(o.size()), limit(l) {}
    bool full() const { return limit && out.size() - start >= limit; }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (full()) return false;
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0.0f || full()) return 0;
        const bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        const int index = firstIsQuery ? index1 : index0;
        ColliderRecord* rec = Resolve(other, index, filter);
        if (!rec) return 0;
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), rec) == out.end()) out.push_back(rec);
        return 0;
    }
};

void SortHits(std::vector<RawHit>& hits, std::size_t from) {
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(), [](const RawHit& a, const RawHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.record->order < b.record->order;
    });
}

// One hit per collider (the nearest), then by distance.
void KeepNearestPerCollider(std::vector<RawHit>& hits, std::size_t from) {
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(), [](const RawHit& a, const RawHit& b) {
        if (a.record->order != b.record->order) return a.record->order < b.record->order;
        return a.distance < b.distance;
    });
    auto last = std::unique(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(),
                            [](const RawHit& a, const RawHit& b) { return a.record == b.record; });
    hits.erase(last, hits.end());
    SortHits(hits, from);
}

}  // namespace

namespace {

// A ray against one static mesh through its grid, in the mesh's own space (scale divided out, so the ray
// parameter stays the same); t < maxT.
bool RayGridOne(ColliderRecord& r, const btVector3& from, const btVector3& to, float maxT, RawHit& out) {
    const btVector3 delta = to - from;
    const btTransform pose = r.object->getWorldTransform();
    const btMatrix3x3 toLocal = pose.getBasis().transpose();
    const btVector3 o = (toLocal * (from - pose.getOrigin())) / r.meshScale;
    const btVector3 d = (toLocal * delta) / r.meshScale;
    float t;
    int triangle;
    Vector3 n;
    if (!MeshRays(*r.gridMesh).Raycast(FromBt(o), FromBt(d), maxT, t, triangle, n)) return false;
    out.record = &r;
    out.fraction = t;
    out.point = from + delta * t;
    out.normal = (pose.getBasis() * (ToBt(n) / r.meshScale)).normalized();
    out.triangle = triangle;
    return true;
}

}  // namespace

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

bool PhysicsWorld::RayFirst(const btVector3& from, const btVector3& to, const QueryFilter& filter, RawHit& hit) {
    Flush();
    float best = 1.0f;
    RawHit meshHit;
    RayGridMeshes(from, to, filter, best, meshHit, nullptr);
    // Bullet only has to look as far as the nearest mesh hit.
    const btVector3 end = from.lerp(to, best);
    if (best > 0.0f) {
        RayCallback cb(from, end, filter, false, nullptr);
        world_->rayTest(from, end, cb);
        if (cb.best.record) {
            hit = cb.best;
            hit.fraction *= best;
            hit.distance = (to - from).length() * hit.fraction;
            return true;
        }
    }
    if (!meshHit.record) return false;
    hit = meshHit;
    hit.distance = (to - from).length() * hit.fraction;
    return true;
}

void PhysicsWorld::RayAll(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                          std::vector<RawHit>& out) {
    Flush();
    const std::size_t start = out.size();
    float unused = 1.0f;
    RawHit none;
    RayGridMeshes(from, to, filter, unused, none, &out);
    RayCallback cb(from, to, filter, true, &out);
    world_->rayTest(from, to, cb);
    const float length = (to - from).length();
    for (std::size_t i = start; i < out.size(); ++i) out[i].distance = length * out[i].fraction;
    KeepNearestPerCollider(out, start);
}

bool PhysicsWorld::SweepFirst(const btConvexShape& shape, const btTransform& from, const btVector3& to,
                              const QueryFilter& filter, RawHit& hit) {
    Flush();
    SweepCallback cb(filter, false, nullptr);
    btTransform end = from;
    end.setOrigin(to);
    world_->convexSweepTest(&shape, from, end, cb);
    if (!cb.best.record) return false;
    hit = cb.best;
    hit.distance = (to - from.getOrigin()).length() * hit.fraction;
    return true;
}

void PhysicsWorld::SweepAll(const btConvexShape& shape, const btTransform& from, const btVector3& to,
                            const QueryFilter& filter, std::vector<RawHit>& out) {
    Flush();
    const std::size_t start = out.size();
    SweepCallback cb(filter, true, &out);
    btTransform end = from;
    end.setOrigin(to);
    world_->convexSweepTest(&shape, from, end, cb);
    const btVector3 travel = to - from.getOrigin();
    const float length = travel.length();
    for (std::size_t i = start; i < out.size(); ++i) out[i].distance = length * out[i].fraction;
    // Colliders already touched at the start: distance 0, no point, normal against the sweep.
    std::vector<ColliderRecord*> touching;
    Overlap(shape, from, filter, touching);
    const btVector3 against = length > 0.0f ? -travel / length : btVector3(0, 0, 0);
    for (ColliderRecord* r : touching) {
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

void PhysicsWorld::Overlap(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                           std::vector<ColliderRecord*>& out, std::size_t limit) {
    Flush();
    btCollisionObject query;
    query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    query.setWorldTransform(pose);
    query.setUserIndex(kQueryObject);
    const std::size_t start = out.size();
    OverlapCallback cb(&query, filter, out, limit);
    world_->contactTest(&query, cb);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
}

bool PhysicsWorld::RayOne(const ColliderRecord& record, const btVector3& from, const btVector3& to, RawHit& hit) {
    if (!record.shape || record.degenerate) return false;
    if (record.gridMesh) {
        if (!RayGridOne(const_cast<ColliderRecord&>(record), from, to, 1.0f, hit)) return false;
        hit.distance = (to - from).length() * hit.fraction;
        return true;
    }
    struct One final : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
    } cb(from, to);
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionObject probe;
    probe.setCollisionShape(record.shape.get());
    const btTransform pose = ColliderWorld(record);
    probe.setWorldTransform(pose);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, record.shape.get(), pose,
                                    cb);
    if (!cb.hasHit()) return false;
    hit.record = const_cast<ColliderRecord*>(&record);
    hit.fraction = cb.m_closestHitFraction;
    hit.point = cb.m_hitPointWorld;
    hit.normal = cb.m_hitNormalWorld.safeNormalize();
    hit.distance = (to - from).length() * hit.fraction;
    return true;
}

void PhysicsWorld::FillHit(const RawHit& raw, RaycastHit& hit) const {
    hit.Assign(raw.record ? raw.record->collider : nullptr, FromBt(raw.point), FromBt(raw.normal), raw.distance,
               raw.triangle);
}

}  // namespace Engine::detail
