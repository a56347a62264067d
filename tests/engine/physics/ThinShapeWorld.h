#pragma once
// Thin and large primitives (beams, slabs, rails, poles, pipes, domes) for the exact-query tests, and an
// independent double-precision model of each shape that the tests check the physics queries against.
#include "tests/engine/physics/PhysicsTestWorld.h"

#include "engine/math/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace Engine::Testing {

// Doubles for the reference, so that its own rounding stays far below the tolerances.
struct D3 {
    double x = 0, y = 0, z = 0;
    D3() = default;
    D3(double a, double b, double c) : x(a), y(b), z(c) {}
    explicit D3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    D3 operator+(const D3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    D3 operator-(const D3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    D3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double Dot(const D3& o) const { return x * o.x + y * o.y + z * o.z; }
    double Length() const { return std::sqrt(Dot(*this)); }
    Vector3 F() const { return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)); }
};

enum class Kind { Box, Capsule, Sphere };
// Where the collider lives: a static object, a kinematic body's only collider, or one child of a body's compound.
enum class Holder { Static, Body, Compound };

struct ShapeCase {
    const char* name;
    Kind kind;
    Vector3 size;      // box: size; capsule: (radius, height, axis); sphere: (radius, -, -)
    Vector3 position;
    Vector3 euler;
    bool scaled;      // box: a unit collider on an object scaled to the size (as the city builds them)
    Vector3 center;   // the collider's own centre (local)
    Holder holder;
};

// The shape as the reference sees it, in world space: a box (centre, axes, half extents) or the points within
// `radius` of a segment (capsules; spheres have a zero segment).
struct Solid {
    Kind kind = Kind::Box;
    D3 c;
    std::array<D3, 3> axis;
    D3 half;
    double radius = 0;
    double segment = 0;  // capsule: half length of the core segment along axis[1]

    D3 Local(const D3& p) const {
        const D3 d = p - c;
        return {d.Dot(axis[0]), d.Dot(axis[1]), d.Dot(axis[2])};
    }
    // Distance from p to the solid (0 inside).
    double Distance(const D3& p) const {
        const D3 q = Local(p);
        if (kind == Kind::Box) {
            const D3 out(std::max(std::abs(q.x) - half.x, 0.0), std::max(std::abs(q.y) - half.y, 0.0),
                         std::max(std::abs(q.z) - half.z, 0.0));
            return out.Length();
        }
        const double s = std::clamp(q.y, -segment, segment);
        return std::max(D3(q.x, q.y - s, q.z).Length() - radius, 0.0);
    }
    // The point of the solid nearest to p (p itself inside).
    D3 Closest(const D3& p) const {
        const D3 q = Local(p);
        if (kind == Kind::Box) {
            return c + axis[0] * std::clamp(q.x, -half.x, half.x) + axis[1] * std::clamp(q.y, -half.y, half.y) +
                   axis[2] * std::clamp(q.z, -half.z, half.z);
        }
        const D3 core = c + axis[1] * std::clamp(q.y, -segment, segment);
        const D3 away = p - core;
        const double l = away.Length();
        return l <= radius ? p : core + away * (radius / l);
    }
    // Outward normal at a surface point.
    D3 Normal(const D3& p) const {
        const D3 q = Local(p);
        if (kind == Kind::Box) {
            int best = 0;
            double gap = -1e30;
            for (int i = 0; i < 3; ++i) {
                const double g = std::abs(q[i]) - half[i];
                if (g > gap) {
                    gap = g;
                    best = i;
                }
            }
            return axis[static_cast<std::size_t>(best)] * (q[best] < 0 ? -1.0 : 1.0);
        }
        const double s = std::clamp(q.y, -segment, segment);
        const D3 n = p - (c + axis[1] * s);
        return n * (1.0 / n.Length());
    }
    // Whether a surface point lies within `band` of an edge of a box (where the normal is ambiguous).
    bool NearEdge(const D3& p, double band) const {
        if (kind != Kind::Box) return false;
        const D3 q = Local(p);
        int onFaces = 0;
        for (int i = 0; i < 3; ++i) onFaces += std::abs(q[i]) > half[i] - band ? 1 : 0;
        return onFaces >= 2;
    }
    double BoundingRadius() const { return kind == Kind::Box ? half.Length() : segment + radius; }
    // A random point well inside.
    D3 Inside(Rng& rng) const {
        if (kind == Kind::Box) {
            return c + axis[0] * (half.x * rng.Range(-0.9f, 0.9f)) + axis[1] * (half.y * rng.Range(-0.9f, 0.9f)) +
                   axis[2] * (half.z * rng.Range(-0.9f, 0.9f));
        }
        const double r = radius * 0.6;
        return c + axis[1] * (segment * rng.Range(-1.0f, 1.0f)) + axis[0] * (r * rng.Range(-1.0f, 1.0f)) +
               axis[2] * (r * rng.Range(-1.0f, 1.0f));
    }
};

// What the references find: whether and where a moving shape first touches a solid.
struct Truth {
    bool hit = false;
    bool inside = false;   // starts inside (or touching)
    double t = 0;
    double closest = 0;    // least clearance along the way
};

// The first t in [0, length] where clearance(t) (the gap between the moving shape and a convex solid, convex in t)
// reaches 0: its minimum by ternary search (`search` rounds), the way in by bisection before it (`bisect` rounds).
template <typename Clearance>
Truth FirstContact(const Clearance& f, double length, int search, int bisect) {
    Truth r;
    if (f(0) <= 0) {
        r.inside = true;
        return r;
    }
    double lo = 0, hi = length, tMin = -1;
    for (int i = 0; i < search && tMin < 0; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        const double f1 = f(m1), f2 = f(m2);
        if (f1 <= 0)
            tMin = m1;  // inside: the way in lies before
        else if (f2 <= 0)
            tMin = m2;
        else if (f1 <= f2)
            hi = m2;
        else
            lo = m1;
    }
    if (tMin < 0) tMin = (lo + hi) / 2;
    r.closest = f(tMin);
    if (r.closest > 0) return r;
    lo = 0;
    hi = tMin;
    for (int i = 0; i < bisect; ++i) {
        const double m = (lo + hi) / 2;
        (f(m) > 0 ? lo : hi) = m;
    }
    r.hit = true;
    r.t = hi;
    return r;
}

// A centre moving from o along unit d up to length: the first t where it comes within `inflate` of the solid.
inline Truth Reference(const Solid& s, const D3& o, const D3& d, double length, double inflate) {
    return FirstContact([&](double t) { return s.Distance(o + d * t) - inflate; }, length, 200, 100);
}

inline std::string Show(const D3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// A world holding one shape case, with its model in `solid`.
class ThinShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Build(GetParam());
    }

    void Build(const ShapeCase& c) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        GameObject* shapeObject = nullptr;
        if (c.holder == Holder::Static) {
            shapeObject = CreateObject(c.name);
            shapeObject->transform()->SetPositionAndRotation(c.position, rotation);
        } else {
            GameObject* holder = CreateObject("Holder");
            holder->transform()->SetPositionAndRotation(c.position, rotation);
            body = holder->AddComponent<RigidBody>();
            body->SetIsKinematic(true);
            if (c.holder == Holder::Body) {
                shapeObject = holder;
            } else {
                shapeObject = CreateObject(c.name, holder);
                // A second child far below keeps the body a compound without getting in the way.
                GameObject* ballast = CreateObject("Ballast", holder);
                ballast->transform()->SetLocalPosition(Vector3(0, -3000, 0));
                ballast->AddComponent<SphereCollider>();
            }
        }
        Transform& t = *shapeObject->transform();
        solid.kind = c.kind;
        for (int i = 0; i < 3; ++i) {
            Vector3 e;
            e[i] = 1.0f;
            solid.axis[static_cast<std::size_t>(i)] = D3(t.rotation() * e);
        }
        switch (c.kind) {
            case Kind::Box: {
                auto* box = shapeObject->AddComponent<BoxCollider>();
                if (c.scaled) {
                    t.SetLocalScale(c.size);
                } else {
                    box->SetSize(c.size);
                    box->SetCenter(c.center);
                }
                solid.half = D3(c.size) * 0.5;
                collider = box;
                break;
            }
            case Kind::Capsule: {
                auto* capsule = shapeObject->AddComponent<CapsuleCollider>();
                capsule->SetRadius(c.size.x);
                capsule->SetHeight(c.size.y);
                const int axis = static_cast<int>(c.size.z);
                capsule->SetDirection(axis);
                capsule->SetCenter(c.center);
                solid.radius = c.size.x;
                solid.segment = std::max(0.0, c.size.y * 0.5 - c.size.x);
                // The reference's core runs along its second axis.
                std::swap(solid.axis[1], solid.axis[static_cast<std::size_t>(axis)]);
                collider = capsule;
                break;
            }
            case Kind::Sphere: {
                auto* sphere = shapeObject->AddComponent<SphereCollider>();
                sphere->SetRadius(c.size.x);
                sphere->SetCenter(c.center);
                solid.radius = c.size.x;
                collider = sphere;
                break;
            }
        }
        solid.c = D3(t.TransformPoint(c.center));
    }

    Solid solid;
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
};

}  // namespace Engine::Testing
