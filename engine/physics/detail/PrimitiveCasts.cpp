#include "engine/physics/detail/PrimitiveCasts.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine::Detail {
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

// How far a cast looks: its limit and a hair beyond (a tenth of a millimetre, and what rounding the float end point
// to the world's coordinates may take off), so that a query cut off exactly where an earlier one found a surface
// still finds it there: the earlier one's distance carries the rounding of its own, longer segment.
double Reach(btScalar maxFraction, const btVector3& from, const btVector3& to, const V& d) {
    const double length = std::sqrt(Dot(d, d));
    if (!(length > 0)) return maxFraction;
    double scale = 1.0;
    for (int i = 0; i < 3; ++i) scale = std::max({scale, std::abs(double(from[i])), std::abs(double(to[i]))});
    return static_cast<double>(maxFraction) * (1.0 + 1e-6) +
           (1e-4 + 4.0 * static_cast<double>(std::numeric_limits<float>::epsilon()) * scale) / length;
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
    // The rounded box lies within the box grown by r on every axis and shares the middles of its faces: most
    // casts miss that box or come in through the middle of a face, and need no edge tested.
    {
        V all = h;
        for (int i = 0; i < 3; ++i) all[i] += r;
        double t;
        V n;
        const CastResult outer = BoxEntry(o, d, all, t, n);
        if (outer == CastResult::Miss) return CastResult::Miss;
        if (outer == CastResult::Hit) {
            const V p = o + d * t;
            bool middle = true;
            for (int i = 0; i < 3; ++i) middle = middle && (n[i] != 0 || std::abs(p[i]) <= h[i]);
            if (middle) {
                best.Offer(t, n);
                return best.found ? CastResult::Hit : CastResult::Miss;
            }
        }
    }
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

V Cross(const V& a, const V& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Entry into the zonotope c + sum_k s_k g_k, |s_k| <= 1: the intersection of one slab per pair of generators.
// Pairs that are (all but) parallel add no face.
CastResult ZonotopeEntry(const V& o, const V& d, const V& c, const V* g, int count, Nearest& best) {
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    V normal;
    bool faced = false;
    const V m = o - c;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            V n = Cross(g[i], g[j]);
            const double len = std::sqrt(Dot(n, n));
            if (len <= 1e-9 * std::sqrt(Dot(g[i], g[i]) * Dot(g[j], g[j])) || len == 0) continue;
            n = n * (1.0 / len);
            double w = 0;
            for (int k = 0; k < count; ++k) w += std::abs(Dot(g[k], n));
            const double po = Dot(m, n), pd = Dot(d, n);
            if (pd == 0) {
                if (po < -w || po > w) return CastResult::Miss;
                continue;
            }
            double tNear = (-w - po) / pd, tFar = (w - po) / pd;
            double s = -1;
            if (tNear > tFar) {
                std::swap(tNear, tFar);
                s = 1;
            }
            if (tNear > enter) {
                enter = tNear;
                normal = n * s;
                faced = true;
            }
            exit = std::min(exit, tFar);
        }
    }
    if (enter > exit || exit < 0) return CastResult::Miss;
    if (!faced || enter < 0) return CastResult::Inside;
    best.Offer(enter, normal);
    return CastResult::Hit;
}

// Entry into the points within r of the segment c +- a (any direction).
CastResult LineCapsuleEntry(const V& o, const V& d, const V& c, const V& a, double r, Nearest& best) {
    const double la = std::sqrt(Dot(a, a));
    const V m = o - c;
    if (la < 1e-12) {
        if (Dot(m, m) < r * r) return CastResult::Inside;
        BallEntry(o, d, c, r, best);
        return CastResult::Miss;
    }
    const V e = a * (1.0 / la);
    const double along = Dot(m, e);
    const V off = m - e * std::clamp(along, -la, la);
    if (Dot(off, off) < r * r) return CastResult::Inside;
    const V mp = m - e * along, dp = d - e * Dot(d, e);
    const double qa = Dot(dp, dp), qb = Dot(mp, dp), qk = Dot(mp, mp) - r * r;
    if (qk >= 0 && qb < 0 && qa > 0) {
        const double disc = qb * qb - qa * qk;
        if (disc >= 0) {
            const double t = qk / (-qb + std::sqrt(disc));
            const double s = along + Dot(d, e) * t;
            if (s >= -la && s <= la) best.Offer(t, (mp + dp * t) * (1.0 / r));
        }
    }
    BallEntry(o, d, c + a, r, best);
    BallEntry(o, d, c - a, r, best);
    return CastResult::Miss;
}

// The parallelogram c + s g1 + u g2 (|s|, |u| <= 1) grown by r: the plate thickened along its normal and a
// capsule along each edge.
CastResult RoundedPlateEntry(const V& o, const V& d, const V& c, const V& g1, const V& g2, double r, Nearest& best) {
    V n = Cross(g1, g2);
    const double len = std::sqrt(Dot(n, n));
    if (len > 1e-9 * std::sqrt(Dot(g1, g1) * Dot(g2, g2)) && len > 0) {
        const V g[3] = {g1, g2, n * (r / len)};
        if (ZonotopeEntry(o, d, c, g, 3, best) == CastResult::Inside) return CastResult::Inside;
    }
    if (LineCapsuleEntry(o, d, c + g1, g2, r, best) == CastResult::Inside) return CastResult::Inside;
    if (LineCapsuleEntry(o, d, c - g1, g2, r, best) == CastResult::Inside) return CastResult::Inside;
    if (LineCapsuleEntry(o, d, c + g2, g1, r, best) == CastResult::Inside) return CastResult::Inside;
    if (LineCapsuleEntry(o, d, c - g2, g1, r, best) == CastResult::Inside) return CastResult::Inside;
    return CastResult::Miss;
}

// A box swept along +-u and grown by r: the box grown along each axis swept along u (zonotopes), and the
// plate each edge sweeps, rounded.
CastResult SweptRoundedBoxEntry(const V& o, const V& d, const V& h, const V& u, double r, Nearest& best) {
    for (int i = 0; i < 3; ++i) {
        V grown = h;
        grown[i] += r;
        const V g[4] = {Axis(0, grown[0]), Axis(1, grown[1]), Axis(2, grown[2]), u};
        if (ZonotopeEntry(o, d, V{}, g, 4, best) == CastResult::Inside) return CastResult::Inside;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int b = (axis + 1) % 3, c = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            V centre;
            centre[b] = (corner & 1) ? h[b] : -h[b];
            centre[c] = (corner & 2) ? h[c] : -h[c];
            if (RoundedPlateEntry(o, d, centre, Axis(axis, h[axis]), u, r, best) == CastResult::Inside)
                return CastResult::Inside;
        }
    }
    return CastResult::Miss;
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
    Nearest best{Reach(maxFraction, from, to, d), {}};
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
    hit.fraction = std::min(static_cast<btScalar>(best.t), maxFraction);
    const btVector3 n(static_cast<btScalar>(best.n.x), static_cast<btScalar>(best.n.y), static_cast<btScalar>(best.n.z));
    hit.normal = (basis * n).normalized();
    return CastResult::Hit;
}

CastResult CastSegmentPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                const btVector3& to, const btVector3& halfAxis, btScalar radius, btScalar maxFraction,
                                CastHit& hit) {
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3& origin = pose.getOrigin();
    V o, d, u;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double b = basis[j][i];
            o[i] += b * (static_cast<double>(from[j]) - static_cast<double>(origin[j]));
            d[i] += b * (static_cast<double>(to[j]) - static_cast<double>(from[j]));
            u[i] += b * static_cast<double>(halfAxis[j]);
        }
    }
    const double grow = std::max<double>(0.0, radius);
    Nearest best{Reach(maxFraction, from, to, d), {}};
    // The touched point on the shape once the core stands at c: the shape's point nearest to the core (the
    // distance to a convex shape is convex along the core, so a ternary search finds its least).
    V contact;
    auto touch = [&](const V& c, auto&& nearest) {
        auto gap = [&](double k) {
            const V p = c + u * k;
            const V q = p - nearest(p);
            return Dot(q, q);
        };
        double lo = -1, hi = 1;
        for (int i = 0; i < 60; ++i) {
            const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (gap(m1) <= gap(m2))
                hi = m2;
            else
                lo = m1;
        }
        return nearest(c + u * ((lo + hi) / 2));
    };
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const V h{half.x(), half.y(), half.z()};
            if (SweptRoundedBoxEntry(o, d, h, u, grow, best) == CastResult::Inside) return CastResult::Inside;
            if (!best.found) return CastResult::Miss;
            contact = touch(o + d * best.t, [&](const V& p) {
                V q;
                for (int i = 0; i < 3; ++i) q[i] = std::clamp(p[i], -h[i], h[i]);
                return q;
            });
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const double r = static_cast<const btSphereShape&>(shape).getRadius();
            if (LineCapsuleEntry(o, d, V{}, u, r + grow, best) == CastResult::Inside) return CastResult::Inside;
            if (!best.found) return CastResult::Miss;
            contact = best.n * r;
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const int axis = capsule.getUpAxis();
            const double half = capsule.getHalfHeight();
            const double r = capsule.getRadius();
            if (RoundedPlateEntry(o, d, V{}, Axis(axis, half), u, r + grow, best) == CastResult::Inside)
                return CastResult::Inside;
            if (!best.found) return CastResult::Miss;
            const V n = best.n;
            contact = touch(o + d * best.t, [&](const V& p) {
                V core;
                core[axis] = std::clamp(p[axis], -half, half);
                const V away = p - core;
                const double la = std::sqrt(Dot(away, away));
                return la > r ? core + away * (r / la) : core + n * r;
            });
            break;
        }
        default:
            return CastResult::Miss;
    }
    hit.fraction = std::min(static_cast<btScalar>(best.t), maxFraction);
    const btVector3 n(static_cast<btScalar>(best.n.x), static_cast<btScalar>(best.n.y), static_cast<btScalar>(best.n.z));
    hit.normal = (basis * n).normalized();
    const btVector3 p(static_cast<btScalar>(contact.x), static_cast<btScalar>(contact.y),
                      static_cast<btScalar>(contact.z));
    hit.point = pose * p;
    return CastResult::Hit;
}

}  // namespace Engine::Detail
