#pragma once
// Exact rays and sphere sweeps against the primitive shapes (box, sphere, capsule).
//
// Bullet answers rays against convex shapes by iterating GJK, which stops early by up to the shape's margin
// and gives up on long, thin boxes (a 60 x 1 x 0.3 m beam lets a sixth of the rays from above through, a
// turned slab reports its bottom face). The primitives have closed-form answers: slabs for boxes, quadratics
// for spheres and capsules, and a sphere swept against a shape is a ray against the shape grown by its radius.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace Engine::Detail {

enum class CastResult {
    Miss,    // nothing within the span
    Hit,     // first touch at fraction in [0, maxFraction]
    Inside,  // the start already lies inside the shape (grown by the radius): not a hit of a cast
};

struct CastHit {
    btScalar fraction = 0;
    btVector3 normal{0, 0, 0};  // the shape's outward normal where it is first touched (world, unit)
    btVector3 point{0, 0, 0};   // segment casts only: where the shape is first touched (world)
};

// Whether CastPrimitive answers this shape (boxes, spheres and capsules, on any axis).
bool IsPrimitive(const btCollisionShape& shape);

// A point (radius 0) or a sphere of `radius` moving from `from` to `to` against a primitive at pose, looking
// no farther than maxFraction of the way.
CastResult CastPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                         const btVector3& to, btScalar radius, btScalar maxFraction, CastHit& hit);

// A capsule (the points within `radius` of the segment centre +- halfAxis, world) moving without turning from
// `from` to `to` against a primitive at pose. The swept segment against the shape grown by the radius is a
// point against the Minkowski sum of the shape and the segment, grown by the radius: for a box a union of
// slab polytopes and capsules, for a sphere a capsule, for a capsule a rounded parallelogram.
CastResult CastSegmentPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                const btVector3& to, const btVector3& halfAxis, btScalar radius, btScalar maxFraction,
                                CastHit& hit);

}  // namespace Engine::Detail
