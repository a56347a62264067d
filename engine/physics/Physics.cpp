/*
 * Answers ray, sweep and overlap queries and exposes the global physics settings, all on top of
 * the single PhysicsWorld. A query checks its input, builds a temporary Bullet shape and pose
 * where it needs one, brings the colliders up to date through SyncIfAsked, and then lets the world
 * do the test. Raw results land in per-thread scratch vectors and are converted to RaycastHit or
 * Collider pointers before returning. Refused input never reaches the world: the caller gets
 * false, an empty vector or a count of 0.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using Detail::PhysicsWorld;
using Detail::QueryFilter;
using Detail::RawHit;
using Detail::ToBt;

namespace {

// Longest ray or sweep (m): "infinite" queries stop here, which keeps float fractions precise.
constexpr float kMaxQueryDistance = 1e4f;

PhysicsWorld& World() { return PhysicsWorld::Get(); }

// UseGlobal is resolved here, at the moment of the query, so a change to queriesHitTriggers
// affects the next query at once. Collide includes triggers whatever the global setting says, and
// any other value leaves them out.
QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction q) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && World().queriesHitTriggers);
    return f;
}

bool Valid(const char* query, const Vector3& a) {
    if (Detail::IsFinite(a)) return true;
    Log::Error("Physics.{}: input {} is not finite; nothing is tested", query, a.ToString());
    return false;
}

// Only NaN is refused, unlike the vector overload: an infinite maxDistance is a legal request,
// which CastSpan cuts down to kMaxQueryDistance.
bool Valid(const char* query, float v) {
    if (!std::isnan(v)) return true;
    Log::Error("Physics.{}: input is NaN; nothing is tested", query);
    return false;
}

bool ValidQ(const char* query, const Quaternion& q) {
    if (Detail::IsFinite(q)) return true;
    Log::Error("Physics.{}: orientation is not finite; nothing is tested", query);
    return false;
}

// Direction and length of a cast; false when there is nothing to cast.
bool CastSpan(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& dir,
              float& length) {
    // The checks short-circuit, so one bad call logs one error, for the first bad input found.
    if (!Valid(query, origin) || !Valid(query, direction) || !Valid(query, maxDistance)) return false;
    // These cases are an ordinary miss and log nothing. The zero test has to come before
    // normalized(), as a zero vector has no direction. A maxDistance of exactly 0 passes and gives
    // a cast of length 0.
    if (maxDistance < 0.0f || direction.sqrMagnitude() == 0.0f) return false;
    // The caller's direction may have any length; it carries no distance. Direction (0, 0, 5) with
    // maxDistance 25 gives dir (0, 0, 1) and length 25, and an infinite maxDistance gives length
    // 10000.
    dir = direction.normalized();
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

// Queries see transforms moved by game code: always with autoSyncTransforms, else as of the first query of
// each frame (one pass over the colliders per frame, not per query).
void SyncIfAsked() {
    PhysicsWorld& w = World();
    // With autoSyncTransforms off, the second and later queries of a frame skip the pass, so a
    // transform moved between two queries is not picked up here. Code that needs it sooner calls
    // Physics::SyncTransforms or turns autoSyncTransforms on.
    if (w.autoSyncTransforms || w.syncedFrame != Time::frameCount()) {
        w.syncedFrame = Time::frameCount();
        w.SyncTransforms();
    }
}

// Shared by the Raycast and Linecast overloads; name only labels the error log. A null hitInfo
// means the caller wants just yes or no, which saves filling the hit. On a miss or refused input
// hitInfo is left untouched, so callers must look at the return value first.
bool RayImpl(const char* name, const Vector3& origin, const Vector3& direction, RaycastHit* hitInfo, float maxDistance,
             int layerMask, QueryTriggerInteraction q) {
    Vector3 dir;
    float length;
    if (!CastSpan(name, origin, direction, maxDistance, dir, length)) return false;
    // Must run before the world is asked, or the ray would be tested against collider positions
    // from before the latest moves.
    SyncIfAsked();
    RawHit raw;
    if (!World().RayFirst(ToBt(origin), ToBt(origin + dir * length), MakeFilter(layerMask, q), raw)) return false;
    if (hitInfo) World().FillHit(raw, *hitInfo);
    return true;
}

// One vector per thread, so queries on different threads do not share results and repeated queries
// reuse the capacity that clear() keeps. The reference is only good until the next Scratch call on
// the same thread, which empties it; each query therefore copies its hits out before it returns.
std::vector<RawHit>& Scratch() {
    static thread_local std::vector<RawHit> hits;
    hits.clear();
    return hits;
}

// Fills as many slots as there are hits and room for them: 5 hits into 3 slots writes 3 and
// returns 3, 2 hits into 3 slots writes 2 and leaves the last slot as it was. The hits kept are
// the first ones in the order the world delivered them.
int CopyHits(const std::vector<RawHit>& raw, std::span<RaycastHit> out) {
    const std::size_t n = std::min(raw.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) World().FillHit(raw[i], out[i]);
    return static_cast<int>(n);
}

// The result is sized first and filled in place, in the same order as the raw hits; no raw hits
// gives an empty vector.
std::vector<RaycastHit> ToHits(const std::vector<RawHit>& raw) {
    std::vector<RaycastHit> out(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) World().FillHit(raw[i], out[i]);
    return out;
}

// Refused input leaves out as it came in. Callers pass a freshly cleared Scratch vector, so for
// them that means no hits.
void RayAllImpl(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                QueryTriggerInteraction q, std::vector<RawHit>& out) {
    Vector3 dir;
    float length;
    if (!CastSpan("RaycastAll", origin, direction, maxDistance, dir, length)) return;
    SyncIfAsked();
    World().RayAll(ToBt(origin), ToBt(origin + dir * length), MakeFilter(layerMask, q), out);
}

// Sweeps of a convex shape from pose along direction.
bool SweepImpl(const char* name, const btConvexShape& shape, const btTransform& pose, const Vector3& direction,
               float maxDistance, int layerMask, QueryTriggerInteraction q, RaycastHit* hitInfo) {
    Vector3 dir;
    float length;
    // The cast starts at the pose's origin, so that is the point checked here. The pose's rotation
    // is not looked at; the functions that build the shape have to deliver a valid one.
    if (!CastSpan(name, Detail::FromBt(pose.getOrigin()), direction, maxDistance, dir, length)) return false;
    SyncIfAsked();
    RawHit raw;
    // Only an end position is passed, with no end rotation: the shape travels in a straight line
    // and keeps the orientation of pose.
    if (!World().SweepFirst(shape, pose, pose.getOrigin() + ToBt(dir * length), MakeFilter(layerMask, q), raw))
        return false;
    if (hitInfo) World().FillHit(raw, *hitInfo);
    return true;
}

// Counterpart of SweepImpl that collects hits into out instead of stopping at one. It returns
// nothing, so refused input and a sweep without hits look the same to the caller: out gains no
// entries.
void SweepAllImpl(const char* name, const btConvexShape& shape, const btTransform& pose, const Vector3& direction,
                  float maxDistance, int layerMask, QueryTriggerInteraction q, std::vector<RawHit>& out) {
    Vector3 dir;
    float length;
    if (!CastSpan(name, Detail::FromBt(pose.getOrigin()), direction, maxDistance, dir, length)) return;
    SyncIfAsked();
    World().SweepAll(shape, pose, pose.getOrigin() + ToBt(dir * length), MakeFilter(layerMask, q), out);
}

// A capsule between two sphere centres: its shape and pose.
bool CapsuleBetween(const char* name, const Vector3& p0, const Vector3& p1, float radius, btCapsuleShape& shape,
                    btTransform& pose) {
    // A negative radius fails without a log entry, while NaN is logged by Valid. On failure shape
    // and pose keep what the caller put in them and must not be used.
    if (!Valid(name, p0) || !Valid(name, p1) || !Valid(name, radius) || radius < 0.0f) return false;
    const Vector3 axis = p1 - p0;
    const float length = axis.magnitude();
    // Bullet's capsule height is the distance between the two sphere centres, without the caps.
    // Points (0, 0, 0) and (0, 2, 0) with radius 0.5 give height 2 and a capsule 3 long from tip
    // to tip. The lower bound keeps a zero radius from making a shape without thickness.
    shape = btCapsuleShape(std::max(radius, 1e-4f), length);
    // btCapsuleShape stands along its local Y axis, so the rotation turns up onto the line between
    // the points. When the points coincide there is no axis and the division would be by zero;
    // identity does as well, since such a capsule is a sphere.
    const Quaternion q = length > 1e-6f ? Quaternion::FromToRotation(Vector3::up, axis / length) : Quaternion::identity;
    // Bullet places a capsule by its middle, hence the midpoint: (0, 1, 0) for the points (0, 0,
    // 0) and (0, 2, 0).
    pose = ToBt((p0 + p1) * 0.5f, q);
    return true;
}

// Same scheme as Scratch but a separate vector, so an overlap does not wipe the hits of a cast.
// The records are only pointed to, not owned, and the list is emptied by the next overlap or check
// on this thread.
std::vector<Detail::ColliderRecord*>& OverlapScratch() {
    static thread_local std::vector<Detail::ColliderRecord*> found;
    found.clear();
    return found;
}

// The Check functions pass a limit of 1, because they only ask whether out is empty. The Overlap
// functions pass 0 and trim to the caller's span afterwards, in CopyColliders.
void OverlapImpl(const btCollisionShape& shape, const btTransform& pose, int layerMask, QueryTriggerInteraction q,
                 std::vector<Detail::ColliderRecord*>& out, std::size_t limit) {
    SyncIfAsked();
    World().Overlap(shape, pose, MakeFilter(layerMask, q), out, limit);
}

// The returned pointers are plain and non-owning; the vector itself is a copy, independent of the
// scratch list it was made from.
std::vector<Collider*> ToColliders(const std::vector<Detail::ColliderRecord*>& found) {
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (auto* r : found) out.push_back(r->collider);
    return out;
}

// Slot is either Collider* or Ref<Collider>, so one body serves both kinds of result span. As with
// CopyHits, surplus colliders are dropped, slots past the returned count keep their old content,
// and the count never exceeds the span's size.
template <typename Slot>
int CopyColliders(const std::vector<Detail::ColliderRecord*>& found, std::span<Slot> out) {
    const std::size_t n = std::min(found.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) out[i] = found[i]->collider;
    return static_cast<int>(n);
}

// Replaces the caller's placeholder shape with one of the requested size. A radius of 0 is
// accepted and raised to 1e-5 so the shape keeps some extent; a negative one fails without a log
// entry. After false the placeholder is still in place, so the query must not go on.
bool SphereShape(const char* name, const Vector3& position, float radius, btSphereShape& shape) {
    if (!Valid(name, position) || !Valid(name, radius) || radius < 0.0f) return false;
    shape = btSphereShape(std::max(radius, 1e-5f));
    return true;
}

bool BoxShape(const char* name, const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
              btBoxShape& shape, btTransform& pose) {
    if (!Valid(name, center) || !Valid(name, halfExtents) || !ValidQ(name, orientation)) return false;
    // Signs are dropped and flat sides get a minimum thickness: half extents (-2, 0, 1) become (2,
    // 1e-5, 1). A box is therefore never refused for its size, only for input that is not finite.
    const Vector3 half(std::max(std::abs(halfExtents.x), 1e-5f), std::max(std::abs(halfExtents.y), 1e-5f),
                       std::max(std::abs(halfExtents.z), 1e-5f));
    shape = btBoxShape(ToBt(half));
    // Bullet's box keeps its collision margin inside the half extents, so the margin has to stay
    // smaller than the thinnest one. A half of (1, 1, 1) gets 0.01, while (1, 1, 0.004) gets
    // 0.002.
    shape.setMargin(std::min(0.01f, 0.5f * std::min({half.x, half.y, half.z})));
    // The orientation is normalized because a Bullet rotation expects a unit quaternion; callers
    // may pass one that has drifted.
    pose = ToBt(center, orientation.normalized());
    return true;
}

}  // namespace

// --- settings -------------------------------------------------------------------------------------------------

Vector3 Physics::gravity() { return World().gravity(); }
// A gravity that is not finite is logged and dropped, and the previous one stays in force.
void Physics::SetGravity(const Vector3& g) {
    if (!Valid("gravity", g)) return;
    World().SetGravity(g);
}
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }
float Physics::bounceThreshold() { return World().bounceThreshold; }
// Zero is allowed; negative, infinite and NaN speeds are refused and the old threshold stays.
void Physics::SetBounceThreshold(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::Error("Physics.bounceThreshold {} refused", speed);
        return;
    }
    World().bounceThreshold = speed;
}
float Physics::defaultContactOffset() { return 0.01f; }
int Physics::defaultSolverIterations() { return World().defaultSolverIterations; }
void Physics::SetDefaultSolverIterations(int iterations) {
    if (iterations < 1) {
        Log::Error("Physics.defaultSolverIterations {} refused", iterations);
        return;
    }
    World().defaultSolverIterations = iterations;
    // The Bullet solver never runs with fewer than 4 iterations here, while the getter reports the
    // number asked for: setting 1 stores 1 and gives the solver 4, setting 10 uses 10 for both.
    World().world().getSolverInfo().m_numIterations = std::max(iterations, 4);
}
void Physics::SyncTransforms() { World().SyncTransforms(); }
bool Physics::autoSyncTransforms() { return World().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool sync) { World().autoSyncTransforms = sync; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The range matches the 32 bits of an int layer mask, one bit per layer.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.IgnoreLayerCollision: layers {} and {} must be within 0..31", layer1, layer2);
        return;
    }
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

// A layer out of range is logged and answered with false, which reads the same as a pair that is
// not ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.GetIgnoreLayerCollision: layers {} and {} must be within 0..31", layer1, layer2);
        return false;
    }
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Log::Error("Physics.IgnoreCollision: both colliders must be given");
        return;
    }
    World().IgnoreCollision(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    // Unlike IgnoreCollision, a null collider is no error here: it simply counts as not ignored.
    if (!a || !b) return false;
    return World().GetIgnoreCollision(*a, *b);
}

// --- rays -----------------------------------------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, QTI q) {
    return RayImpl("Raycast", origin, direction, nullptr, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QTI q) {
    return RayImpl("Raycast", origin, direction, &hitInfo, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QTI q) {
    return RayImpl("Raycast", ray.origin(), ray.direction(), nullptr, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask, QTI q) {
    return RayImpl("Raycast", ray.origin(), ray.direction(), &hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QTI q) {
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QTI q) {
    // Call Scratch once per query and finish with the vector before starting another; ToHits then
    // makes the copy that the caller keeps.
    auto& raw = Scratch();
    RayAllImpl(origin, direction, maxDistance, layerMask, q, raw);
    return ToHits(raw);
}
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask, QTI q) {
    return RaycastNonAlloc(ray.origin(), ray.direction(), results, maxDistance, layerMask, q);
}
// The world still gathers its hits into the scratch vector, and the size of results limits only
// the copy. What is saved is the result vector that RaycastAll builds. An empty span returns 0,
// but the ray is cast all the same.
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QTI q) {
    auto& raw = Scratch();
    RayAllImpl(origin, direction, maxDistance, layerMask, q, raw);
    return CopyHits(raw, results);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QTI q) {
    // The ends are checked before subtracting, so an error shows the point the caller passed and
    // not a derived direction.
    if (!Valid("Linecast", start) || !Valid("Linecast", end)) return false;
    // The segment becomes a direction plus a length: from (0, 0, 0) to (0, 0, 5) casts along (0,
    // 0, 1) for 5. Equal ends give a zero direction, which CastSpan turns into false, and a
    // segment longer than kMaxQueryDistance is tested only up to that length.
    return RayImpl("Linecast", start, end - start, nullptr, Vector3::Distance(start, end), layerMask, q);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask, QTI q) {
    if (!Valid("Linecast", start) || !Valid("Linecast", end)) return false;
    return RayImpl("Linecast", start, end - start, &hitInfo, Vector3::Distance(start, end), layerMask, q);
}

// --- sphere casts ---------------------------------------------------------------------------------------------

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QTI q) {
    // The 1.0 is a placeholder, as btSphereShape has no default constructor; SphereShape assigns
    // the real size. The other queries create their box and capsule shapes the same way.
    btSphereShape shape(1.0f);
    if (!SphereShape("SphereCast", origin, radius, shape)) return false;
    return SweepImpl("SphereCast", shape, ToBt(origin, Quaternion::identity), direction, maxDistance, layerMask, q,
                     &hitInfo);
}
bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask, QTI q) {
    btSphereShape shape(1.0f);
    if (!SphereShape("SphereCast", ray.origin(), radius, shape)) return false;
    return SweepImpl("SphereCast", shape, ToBt(ray.origin(), Quaternion::identity), ray.direction(), maxDistance,
                     layerMask, q, nullptr);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask, QTI q) {
    return SphereCast(ray.origin(), radius, ray.direction(), hitInfo, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QTI q) {
    auto& raw = Scratch();
    btSphereShape shape(1.0f);
    // If the input is refused the sweep is skipped and raw stays empty, so the conversion below
    // yields an empty vector without a separate exit.
    if (SphereShape("SphereCastAll", origin, radius, shape))
        SweepAllImpl("SphereCastAll", shape, ToBt(origin, Quaternion::identity), direction, maxDistance, layerMask, q,
                     raw);
    return ToHits(raw);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask, QTI q) {
    return SphereCastAll(ray.origin(), radius, ray.direction(), maxDistance, layerMask, q);
}
int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask, QTI q) {
    auto& raw = Scratch();
    btSphereShape shape(1.0f);
    if (SphereShape("SphereCastNonAlloc", origin, radius, shape))
        SweepAllImpl("SphereCastNonAlloc", shape, ToBt(origin, Quaternion::identity), direction, maxDistance,
                     layerMask, q, raw);
    return CopyHits(raw, results);
}

// --- box casts ------------------------------------------------------------------------------------------------

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int layerMask, QTI q) {
    btBoxShape shape(btVector3(1, 1, 1));
    btTransform pose;
    // BoxShape also fills pose from center and orientation, and SweepImpl takes its starting point
    // from there, so the sweep may only run after it has succeeded.
    if (!BoxShape("BoxCast", center, halfExtents, orientation, shape, pose)) return false;
    return SweepImpl("BoxCast", shape, pose, direction, maxDistance, layerMask, q, nullptr);
}
bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hitInfo,
                      const Quaternion& orientation, float maxDistance, int layerMask, QTI q) {
    btBoxShape shape(btVector3(1, 1, 1));
    btTransform pose;
    if (!BoxShape("BoxCast", center, halfExtents, orientation, shape, pose)) return false;
    return SweepImpl("BoxCast", shape, pose, direction, maxDistance, layerMask, q, &hitInfo);
}
std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation, float maxDistance, int layerMask, QTI q) {
    auto& raw = Scratch();
    btBoxShape shape(btVector3(1, 1, 1));
    btTransform pose;
    if (BoxShape("BoxCastAll", center, halfExtents, orientation, shape, pose))
        SweepAllImpl("BoxCastAll", shape, pose, direction, maxDistance, layerMask, q, raw);
    return ToHits(raw);
}
int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                             int layerMask, QTI q) {
    auto& raw = Scratch();
    btBoxShape shape(btVector3(1, 1, 1));
    btTransform pose;
    // A refused box leaves raw empty, and CopyHits then returns 0 without writing to results.
    if (BoxShape("BoxCastNonAlloc", center, halfExtents, orientation, shape, pose))
        SweepAllImpl("BoxCastNonAlloc", shape, pose, direction, maxDistance, layerMask, q, raw);
    return CopyHits(raw, results);
}

// --- capsule casts --------------------------------------------------------------------------------------------

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          float maxDistance, int layerMask, QTI q) {
    btCapsuleShape shape(1.0f, 1.0f);
    btTransform pose;
    // point1 and point2 are the centres of the end spheres, not the tips: the capsule reaches
    // radius further at both ends. Equal points are valid and sweep a sphere.
    if (!CapsuleBetween("CapsuleCast", point1, point2, radius, shape, pose)) return false;
    return SweepImpl("CapsuleCast", shape, pose, direction, maxDistance, layerMask, q, nullptr);
}
bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hitInfo, float maxDistance, int layerMask, QTI q) {
    btCapsuleShape shape(1.0f, 1.0f);
    btTransform pose;
    if (!CapsuleBetween("CapsuleCast", point1, point2, radius, shape, pose)) return false;
    return SweepImpl("CapsuleCast", shape, pose, direction, maxDistance, layerMask, q, &hitInfo);
}
std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask, QTI q) {
    auto& raw = Scratch();
    btCapsuleShape shape(1.0f, 1.0f);
    btTransform pose;
    // Capsule and direction are checked in two places, the points and radius here and the
    // direction and distance in SweepAllImpl; failing either leaves raw empty.
    if (CapsuleBetween("CapsuleCastAll", point1, point2, radius, shape, pose))
        SweepAllImpl("CapsuleCastAll", shape, pose, direction, maxDistance, layerMask, q, raw);
    return ToHits(raw);
}
int Physics::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask, QTI q) {
    auto& raw = Scratch();
    btCapsuleShape shape(1.0f, 1.0f);
    btTransform pose;
    if (CapsuleBetween("CapsuleCastNonAlloc", point1, point2, radius, shape, pose))
        SweepAllImpl("CapsuleCastNonAlloc", shape, pose, direction, maxDistance, layerMask, q, raw);
    return CopyHits(raw, results);
}

// --- overlaps -------------------------------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btSphereShape shape(1.0f);
    if (SphereShape("OverlapSphere", position, radius, shape))
        OverlapImpl(shape, ToBt(position, Quaternion::identity), layerMask, q, found, 0);
    return ToColliders(found);
}
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QTI q) {
    auto& found = OverlapScratch();
    btSphereShape shape(1.0f);
    // An empty span ends the call before validation, so nothing is tested and bad input is not
    // logged either. The other NonAlloc overlaps do the same, whereas the NonAlloc casts run their
    // query regardless.
    if (!results.empty() && SphereShape("OverlapSphereNonAlloc", position, radius, shape))
        OverlapImpl(shape, ToBt(position, Quaternion::identity), layerMask, q, found, 0);
    return CopyColliders(found, results);
}
// Same query as the overload above; the only difference is that CopyColliders assigns into
// Ref<Collider> slots, so callers can keep their results in references.
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btSphereShape shape(1.0f);
    if (!results.empty() && SphereShape("OverlapSphereNonAlloc", position, radius, shape))
        OverlapImpl(shape, ToBt(position, Quaternion::identity), layerMask, q, found, 0);
    return CopyColliders(found, results);
}
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btBoxShape shape(btVector3(1, 1, 1));
    btTransform pose;
    if (BoxShape("OverlapBox", center, halfExtents, orientation, shape, pose))
        OverlapImpl(shape, pose, layerMask, q, found, 0);
    return ToColliders(found);
}
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btBoxShape shape(btVector3(1, 1, 1));
    btTransform pose;
    // The order of the tests matters: pose and shape are set by BoxShape, and OverlapImpl is
    // reached only once it has returned true.
    if (!results.empty() && BoxShape("OverlapBoxNonAlloc", center, halfExtents, orientation, shape, pose))
        OverlapImpl(shape, pose, layerMask, q, found, 0);
    return CopyColliders(found, results);
}
std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btCapsuleShape shape(1.0f, 1.0f);
    btTransform pose;
    // A capsule whose points coincide is accepted and acts as a sphere overlap.
    if (CapsuleBetween("OverlapCapsule", point0, point1, radius, shape, pose))
        OverlapImpl(shape, pose, layerMask, q, found, 0);
    return ToColliders(found);
}
int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btCapsuleShape shape(1.0f, 1.0f);
    btTransform pose;
    if (!results.empty() && CapsuleBetween("OverlapCapsuleNonAlloc", point0, point1, radius, shape, pose))
        OverlapImpl(shape, pose, layerMask, q, found, 0);
    return CopyColliders(found, results);
}

// Cheaper than OverlapSphere when only a yes or no is needed: the limit of 1 tells the world that
// one collider settles the answer, and no result vector is built. Refused input answers false, the
// same as an empty space.
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btSphereShape shape(1.0f);
    if (!SphereShape("CheckSphere", position, radius, shape)) return false;
    OverlapImpl(shape, ToBt(position, Quaternion::identity), layerMask, q, found, 1);
    return !found.empty();
}
bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                       QTI q) {
    auto& found = OverlapScratch();
    btBoxShape shape(btVector3(1, 1, 1));
    btTransform pose;
    if (!BoxShape("CheckBox", center, halfExtents, orientation, shape, pose)) return false;
    // found was cleared by OverlapScratch, so any entry in it afterwards comes from this test.
    OverlapImpl(shape, pose, layerMask, q, found, 1);
    return !found.empty();
}
bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask, QTI q) {
    auto& found = OverlapScratch();
    btCapsuleShape shape(1.0f, 1.0f);
    btTransform pose;
    // Without this exit the check would run with the placeholder capsule and an unset pose.
    if (!CapsuleBetween("CheckCapsule", start, end, radius, shape, pose)) return false;
    OverlapImpl(shape, pose, layerMask, q, found, 1);
    return !found.empty();
}

}  // namespace Engine
