#include "engine/physics/detail/PrimitiveCasts.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine::detail {
namespace {

// Doubles in the shape's frame: a 400 m quay seen from 10 km keeps its millimetres.
struct V {
    double x = 0, y = 0, z = 0;
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    V operator+(const V& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(const V& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(double s) const { return {x * s, y * s, z * s}; }
};

double Dot(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

V Axis(int i, double length) {
    V v;
    v[i] = length;
    return v;
}

// The nearest entry found so far, no farther than the limit it starts with.
struct Nearest {
    double t;
    V n;
    bool found = false;
    void Offer(double candidate, const V& normal) {
        if (candidate < 0 || candidate > t || (found && candidate == t)) return;
        t = candidate;
        n = normal;
        found = true;
    }
};

// Entry of o + d t into the box |p_i| <= h_i (slabs).
CastResult BoxEntry(const V& o, const V& d, const V& h, double& t, V& n) {
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    int axis = -1;
    double sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (o[i] < -h[i] || o[i] > h[i]) return CastResult::Miss;
            continue;
        }
        const double inv = 1.0 / d[i];
        double tNear = (-h[i] - o[i]) * inv, tFar = (h[i] - o[i]) * inv;
        double s = -1;  // moving up the axis it comes in through the lower face
        if (tNear > tFar) {
            std::swap(tNear, tFar);
            s = 1;
        }
        if (tNear > enter) {
            enter = tNear;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, tFar);
    }
    if (enter > exit || exit < 0) return CastResult::Miss;
    if (axis < 0 || enter < 0) return CastResult::Inside;
    t = enter;
    n = Axis(axis, sign);
    return CastResult::Hit;
}

// Entry from outside into the ball |p - c| <= r. The root is taken in the form that keeps its digits when
// the start is close to the surface.
void BallEntry(const V& o, const V& d, const V& c, double r, Nearest& best) {
    const V m = o - c;
    const double a = Dot(d, d), b = Dot(m, d), k = Dot(m, m) - r * r;
    if (k < 0 || b >= 0 || a == 0) return;  // inside, or not coming closer
    const double disc = b * b - a * k;
    if (disc < 0) return;
    const double t = k / (-b + std::sqrt(disc));
    best.Offer(t, (m + d * t) * (1.0 / r));
}

// Entry through the side of the cylinder of radius r around c + s e_axis, |s| <= half.
void SideEntry(const V& o, const V& d, const V& c, int axis, double half, double r, Nearest& best) {
    V m = o - c;
    V across = d;
    const double along = m[axis];
    m[axis] = 0;
    across[axis] = 0;
    const double a = Dot(across, across), b = Dot(m, across), k = Dot(m, m) - r * r;
    if (k < 0 || b >= 0 || a == 0) return;
    const double disc = b * b - a * k;
    if (disc < 0) return;
    const double t = k / (-b + std::sqrt(disc));
    const double s = along + d[axis] * t;
    if (s < -half || s > half) return;
    best.Offer(t, (m + across * t) * (1.0 / r));
}

// A capsule is its side and two balls; the first entry into the union is the first entry into any of them
// (an entry through a flat end of the cylinder is always preceded by one into the ball there).
void CapsuleEntry(const V& o, const V& d, const V& c, int axis, double half, double r, Nearest& best) {
    SideEntry(o, d, c, axis, half, r, best);
    BallEntry(o, d, c + Axis(axis, half), r, best);
    BallEntry(o, d, c - Axis(axis, half), r, best);
}

double SegmentDistance2(const V& p, int axis, double half) {
    V m = p;
    m[axis] -= std::clamp(m[axis], -half, half);
    return Dot(m, m);
}

// A box grown by r: three boxes each grown along one axis, and a capsule along every edge.
CastResult RoundedBoxEntry(const V& o, const V& d, const V& h, double r, Nearest& best) {
    V outside;
    for (int i = 0; i < 3; ++i) outside[i] = o[i] - std::clamp(o[i], -h[i], h[i]);
    if (Dot(outside, outside) < r * r) return CastResult::Inside;
    for (int i = 0; i < 3; ++i) {
        V grown = h;
        grown[i] += r;
        double t;
        V n;
        if (BoxEntry(o, d, grown, t, n) == CastResult::Hit) best.Offer(t, n);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int b = (axis + 1) % 3, c = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            V centre;
            centre[b] = (corner & 1) ? h[b] : -h[b];
            centre[c] = (corner & 2) ? h[c] : -h[c];
            CapsuleEntry(o, d, centre, axis, h[axis], r, best);
        }
    }
    return best.found ? CastResult::Hit : CastResult::Miss;
}

}  // namespace

bool IsPrimitive(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE:
            return true;
        default:
            return false;
    }
}

CastResult CastPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                         const btVector3& to, btScalar radius, btScalar maxFraction, CastHit& hit) {
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3& origin = pose.getOrigin();
    // Into the shape's frame: local_i = sum_j basis[j][i] * world_j.
    V o, d;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double b = basis[j][i];
            o[i] += b * (static_cast<double>(from[j]) - static_cast<double>(origin[j]));
            d[i] += b * (static_cast<double>(to[j]) - static_cast<double>(from[j]));
        }
    }
    const double grow = std::max<double>(0.0, radius);
    Nearest best{static_cast<double>(maxFraction), {}};
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const V h{half.x(), half.y(), half.z()};
            if (grow > 0) {
                if (RoundedBoxEntry(o, d, h, grow, best) == CastResult::Inside) return CastResult::Inside;
            } else {
                double t;
                V n;
                const CastResult r = BoxEntry(o, d, h, t, n);
                if (r == CastResult::Inside) return r;
                if (r == CastResult::Hit) best.Offer(t, n);
            }
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const double r = static_cast<const btSphereShape&>(shape).getRadius() + grow;
            if (Dot(o, o) < r * r) return CastResult::Inside;
            BallEntry(o, d, V{}, r, best);
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const int axis = capsule.getUpAxis();
            const double half = capsule.getHalfHeight();
            const double r = capsule.getRadius() + grow;
            if (SegmentDistance2(o, axis, half) < r * r) return CastResult::Inside;
            CapsuleEntry(o, d, V{}, axis, half, r, best);
            break;
        }
        default:
            return CastResult::Miss;
    }
    if (!best.found) return CastResult::Miss;
    hit.fraction = static_cast<btScalar>(best.t);
    const btVector3 n(static_cast<btScalar>(best.n.x), static_cast<btScalar>(best.n.y), static_cast<btScalar>(best.n.z));
    hit.normal = (basis * n).normalized();
    return CastResult::Hit;
}

}  // namespace Engine::detail
