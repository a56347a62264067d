#pragma once
// Physics: world settings, the collision matrix of the 32 layers, and the queries.
//
// Every query takes a layer mask (colliders on other layers are not seen) and a trigger choice (UseGlobal
// follows queriesHitTriggers). Casts report the first hit along the way; the ...All forms every collider hit
// (sorted by distance), the ...NonAlloc forms fill the caller's buffer without allocating and return how
// many they wrote. Shape casts do not report colliders the shape already overlaps at its start (the ...All
// forms do, at distance 0 with a zero point). Queries see colliders and bodies added, removed or changed at
// once, and transforms moved by game code as of the first query of the frame (every query with
// autoSyncTransforms; Physics::SyncTransforms picks them up on demand).
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <span>
#include <vector>

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    // World settings (reset with the runtime).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Contacts slower than this (m/s) do not bounce.
    static float bounceThreshold();
    static void SetBounceThreshold(float speed);
    static float defaultContactOffset();
    static int defaultSolverIterations();
    static void SetDefaultSolverIterations(int iterations);
    // Picks up transforms moved by game code since the last step, for the queries that follow.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool sync);

    // Collision matrix: whether colliders on two layers touch (and see each other in trigger checks).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Pairs of colliders that never touch each other.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider* a, Collider* b);

    // Rays.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI queryTriggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI queryTriggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QTI queryTriggers = QTI::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QTI queryTriggers = QTI::UseGlobal);
    // Segment from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QTI queryTriggers = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                         int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);

    // Sphere casts.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QTI queryTriggers = QTI::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                                 QTI queryTriggers = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 QTI queryTriggers = QTI::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = Infinity,
                                  int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);

    // Box casts (halfExtents, turned by orientation).
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        const Quaternion& orientation = Quaternion::identity, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hitInfo, const Quaternion& orientation = Quaternion::identity,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI queryTriggers = QTI::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                              const Vector3& direction,
                                              const Quaternion& orientation = Quaternion::identity,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QTI queryTriggers = QTI::UseGlobal);
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                               std::span<RaycastHit> results, const Quaternion& orientation = Quaternion::identity,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QTI queryTriggers = QTI::UseGlobal);

    // Capsule casts (the capsule between the centres of its two end spheres).
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                            float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                            QTI queryTriggers = QTI::UseGlobal);
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                            RaycastHit& hitInfo, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                            QTI queryTriggers = QTI::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                  const Vector3& direction, float maxDistance = Infinity,
                                                  int layerMask = DefaultRaycastLayers,
                                                  QTI queryTriggers = QTI::UseGlobal);
    static int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                   const Vector3& direction, std::span<RaycastHit> results,
                                   float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                   QTI queryTriggers = QTI::UseGlobal);

    // Overlaps: every collider touching the shape, in a stable order (the order they entered the world).
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QTI queryTriggers = QTI::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QTI queryTriggers = QTI::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                     int layerMask = AllLayers, QTI queryTriggers = QTI::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity,
                                             int layerMask = AllLayers, QTI queryTriggers = QTI::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion::identity, int layerMask = AllLayers,
                                  QTI queryTriggers = QTI::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 int layerMask = AllLayers, QTI queryTriggers = QTI::UseGlobal);
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, int layerMask = AllLayers,
                                      QTI queryTriggers = QTI::UseGlobal);
    // Whether anything is there.
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QTI queryTriggers = QTI::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::identity, int layerMask = DefaultRaycastLayers,
                         QTI queryTriggers = QTI::UseGlobal);
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = DefaultRaycastLayers, QTI queryTriggers = QTI::UseGlobal);
};

}  // namespace Engine
