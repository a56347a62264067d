// Rays and sphere casts against long, thin and large primitives (beams, quays, slabs, rails, poles): every
// query form must find what an independent reference finds, with the right point, normal, distance, collider
// and body, also for turned and scaled shapes and for one child of a body's compound. Rays that start inside a
// shape do not report it.
#include "tests/engine/physics/ThinShapeWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Testing {
namespace {

using QTI = QueryTriggerInteraction;

// Each check works out its answer from `solid` first, then runs the physics queries on the world
// that SetUp built. Mismatches go into the caller's Tally rather than failing at once, so a test
// runs through all its rays and Report judges them together.
class ThinShapeRays : public ThinShapeTest {
public:
    // `wrong` counts failed query forms, not rays: one ray goes through several forms and can add
    // several failures.
    struct Tally {
        int rays = 0, hits = 0, wrong = 0, grazing = 0;
        std::string examples;
        void Fail(const std::string& what) {
            // Only the first six messages are kept, while `wrong` goes on counting.
            if (++wrong <= 6) examples += "  " + what + "\n";
        }
    };

protected:

    // One ray through every form of ray query, each checked against the reference.
    void CheckRay(const D3& o, const D3& d, double length, Tally& tally) {
        // With no inflation the clearance is the plain distance to the solid, which is 0
        // throughout its inside. A start inside therefore gives `inside` with `hit` false.
        const Truth truth = Reference(solid, o, d, length, 0.0);
        ++tally.rays;
        // A miss by less than 0.001 could turn into a hit once the ray is rounded to floats. A
        // pass at 0.0004 is set aside here, one at 0.002 must be reported as a miss.
        if (!truth.hit && !truth.inside && truth.closest < 1e-3) {
            ++tally.grazing;  // either answer is fine
            return;
        }
        // Starts inside carry on with `hit` false, so every form below is expected to find
        // nothing.
        tally.hits += truth.hit ? 1 : 0;
        const Vector3 origin = o.F(), dir = d.F();
        const auto len = static_cast<float>(length);
        const std::string where = "ray " + Show(o) + " -> " + Show(d) + (truth.inside ? " (from inside)" : "");
        const D3 point = o + d * truth.t;
        // Close to two box faces at once either face's normal may come back, so only the normal
        // test is dropped there. On a miss `truth.t` is 0 and `point` is merely the origin, hence
        // the test of `hit`.
        const bool nearEdge = truth.hit && solid.NearEdge(point, 2e-3);
        // The allowance grows with the ray because float error does: for the 200 wide slab seen
        // from above the length is about 292.8, which gives 0.002 + 0.0006 = 0.0026.
        const double tolerance = 2e-3 + 2e-6 * length;

        // Stops at the first mismatch, so one query form adds at most one failure. Without `full`
        // just the collider and the distance are compared.
        auto checkHit = [&](const char* query, bool found, const RaycastHit& hit, bool full) {
            if (found != truth.hit) {
                tally.Fail(std::string(query) + (found ? " hit, expected none: " : " missed: ") + where);
                return;
            }
            // Both sides agree on a miss here, so the hit's fields mean nothing and must not be
            // read.
            if (!found) return;
            if (hit.collider() != collider) return tally.Fail(std::string(query) + " wrong collider: " + where);
            if (std::abs(hit.distance() - truth.t) > tolerance)
                return tally.Fail(std::string(query) + " distance " + std::to_string(hit.distance()) + ", expected " +
                                  std::to_string(truth.t) + ": " + where);
            if (!full) return;
            if (hit.rigidbody() != body) return tally.Fail(std::string(query) + " wrong body: " + where);
            if ((D3(hit.point()) - point).Length() > tolerance)
                return tally.Fail(std::string(query) + " point " + hit.point().ToString() + ", expected " + Show(point) +
                                  ": " + where);
            // For unit normals a dot product of 0.999 allows about 2.6 degrees between them.
            if (!nearEdge && D3(hit.normal()).Dot(solid.Normal(point)) < 0.999)
                return tally.Fail(std::string(query) + " normal " + hit.normal().ToString() + ", expected " +
                                  Show(solid.Normal(point)) + ": " + where);
        };

        RaycastHit hit;
        checkHit("Raycast", Physics::Raycast(origin, dir, hit, len, Physics::AllLayers, QTI::Ignore), hit, true);
        const bool any = Physics::Raycast(origin, dir, len, Physics::AllLayers, QTI::Ignore);
        if (any != truth.hit) tally.Fail(std::string("Raycast without hit info disagrees: ") + where);
        const std::vector<RaycastHit> all = Physics::RaycastAll(origin, dir, len, Physics::AllLayers, QTI::Ignore);
        // The empty RaycastHit is a placeholder: when nothing was found, checkHit returns before
        // it looks at the hit.
        checkHit("RaycastAll", !all.empty(), all.empty() ? RaycastHit() : all.front(), true);
        // Build puts one shape in the ray's way, and a compound's ballast lies 3000 off, so a
        // second hit would be the same shape reported twice.
        if (all.size() > 1) tally.Fail("RaycastAll reported " + std::to_string(all.size()) + " hits: " + where);
        std::array<RaycastHit, 4> buffer;
        const int n = Physics::RaycastNonAlloc(origin, dir, buffer, len, Physics::AllLayers, QTI::Ignore);
        checkHit("RaycastNonAlloc", n > 0, buffer[0], true);
        RaycastHit line;
        // Linecast takes an end point, which is rounded to floats on its own, so its direction can
        // differ slightly from `dir`.
        checkHit("Linecast", Physics::Linecast(origin, (o + d * length).F(), line, Physics::AllLayers, QTI::Ignore),
                 line, false);
        RaycastHit own;
        // Asks the collider itself, without layers or trigger handling; it must agree with the
        // world queries, also in finding nothing from inside.
        checkHit("Collider.Raycast", collider->Raycast(Ray(origin, dir), own, len), own, true);
    }

    // A sphere cast and its All form; shapes the sphere starts in are not hits of the first (the All form
    // reports them at distance 0).
    void CheckSphereCast(const D3& o, const D3& d, double length, float radius, Tally& tally) {
        // Inflating by the radius turns the sphere into a moving centre, so `t` is how far the
        // centre travels, not the distance to the contact point.
        const Truth truth = Reference(solid, o, d, length, radius);
        ++tally.rays;
        if (!truth.hit && !truth.inside && truth.closest < 1e-3) {
            ++tally.grazing;
            return;
        }
        tally.hits += truth.hit ? 1 : 0;
        const std::string where = "sphere " + Show(o) + " -> " + Show(d) + " r " + std::to_string(radius);
        const double tolerance = 2e-3 + 2e-6 * length;
        RaycastHit hit;
        const bool found = Physics::SphereCast(o.F(), radius, d.F(), hit, static_cast<float>(length),
                                               Physics::AllLayers, QTI::Ignore);
        if (found != truth.hit) {
            tally.Fail(std::string(found ? "SphereCast hit, expected none: " : "SphereCast missed: ") + where);
        } else if (found) {
            // The nearest point to the centre at the moment of touching is the contact, and the
            // normal runs from it to the centre. That direction is unique even on a box edge, so
            // edges need no exception here as they do for rays. The two points lie about one
            // radius apart, so the radius must not be 0.
            const D3 centre = o + d * truth.t;
            const D3 contact = solid.Closest(centre);
            const D3 normal = (centre - contact) * (1.0 / (centre - contact).Length());
            if (hit.collider() != collider) tally.Fail("SphereCast wrong collider: " + where);
            else if (hit.rigidbody() != body) tally.Fail("SphereCast wrong body: " + where);
            else if (std::abs(hit.distance() - truth.t) > tolerance)
                tally.Fail("SphereCast distance " + std::to_string(hit.distance()) + ", expected " +
                           std::to_string(truth.t) + ": " + where);
            else if ((D3(hit.point()) - contact).Length() > tolerance)
                tally.Fail("SphereCast point " + hit.point().ToString() + ", expected " + Show(contact) + ": " + where);
            else if (D3(hit.normal()).Dot(normal) < 0.999)
                tally.Fail("SphereCast normal " + hit.normal().ToString() + ", expected " + Show(normal) + ": " + where);
        }
        const std::vector<RaycastHit> all =
            Physics::SphereCastAll(o.F(), radius, d.F(), static_cast<float>(length), Physics::AllLayers, QTI::Ignore);
        // Unlike the single cast, the All form must also return a shape the sphere starts in. Only
        // whether it found something is compared.
        const bool expectAll = truth.hit || truth.inside;
        if (all.empty() == expectAll)
            tally.Fail(std::string(all.empty() ? "SphereCastAll missed: " : "SphereCastAll hit, expected none: ") +
                       where);
    }
};

// Zero wrong answers would also come from rays that all miss, so tests that expect hits check a
// least number of them after this call.
void Report(const char* set, const ThinShapeRays::Tally& tally) {
    EXPECT_EQ(tally.wrong, 0) << set << ": " << tally.wrong << " wrong answers over " << tally.rays << " rays ("
                              << tally.hits << " expected hits), for example:\n"
                              << tally.examples;
    // Rays that only graze the shape are not judged; they must stay rare.
    EXPECT_LE(tally.grazing, tally.rays / 50) << set;
}

// Straight down over a grid spread along the shape's two most level axes: the beams, quays and slabs seen
// from above, end to end and edge to edge.
TEST_P(ThinShapeRays, DownwardGridOverTheShapeFindsItsTop) {
    const double r = solid.BoundingRadius();
    // Build swaps a capsule's core onto axis 1, so that is the long one whatever the collider's
    // direction. Spheres have no segment and get their radius on each axis.
    auto extent = [&](int k) {
        if (solid.kind == Kind::Box) return solid.half[k];
        return k == 1 ? solid.segment + solid.radius : solid.radius;
    };
    std::array<int, 3> axes{0, 1, 2};
    // The axis with the least vertical part comes first, which leaves the most upright one last
    // and unused. For the standing pole that is its core, so the grid covers its round top.
    std::sort(axes.begin(), axes.end(), [&](int a, int b) {
        return std::abs(solid.axis[static_cast<std::size_t>(a)].y) < std::abs(solid.axis[static_cast<std::size_t>(b)].y);
    });
    const D3 u = solid.axis[static_cast<std::size_t>(axes[0])], v = solid.axis[static_cast<std::size_t>(axes[1])];
    const double eu = extent(axes[0]), ev = extent(axes[1]);
    Tally tally;
    // Odd counts put the middle ray exactly over the centre; in all 41 * 27 = 1107 rays.
    const int nu = 41, nv = 27;
    for (int i = 0; i < nu; ++i) {
        for (int k = 0; k < nv; ++k) {
            // The fractions run from -0.99 to 0.99, so the outermost rays stay just off the edges.
            // Along a half extent of 30 that is -29.7 to 29.7 in steps of 1.485.
            const D3 p = solid.c + u * (eu * (-0.99 + 1.98 * i / (nu - 1))) + v * (ev * (-0.99 + 1.98 * k / (nv - 1)));
            // From 5 above the bounding sphere to 5 below it, so the ray passes the whole shape
            // however it is turned.
            CheckRay(D3(p.x, solid.c.y + r + 5, p.z), D3(0, -1, 0), 2 * r + 10, tally);
        }
    }
    Report("downward", tally);
    EXPECT_GT(tally.hits, tally.rays / 2);
}

// From all around, at points in and near the shape: sides, ends, edges and corners from every side.
TEST_P(ThinShapeRays, RaysFromEverySideAgreeWithTheReference) {
    Rng rng(31);
    const double r = solid.BoundingRadius();
    Tally tally;
    for (int i = 0; i < 600; ++i) {
        D3 from(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
        // Too short to normalise reliably. Skipped rounds are not counted, which is why the limits
        // below use `tally.rays`.
        if (from.Length() < 1e-3) continue;
        // Starts 3 outside the bounding sphere, so no ray begins in the shape.
        from = solid.c + from * ((r + 3) / from.Length());
        // Aim at a point inside (a sure hit) or near the surface (either way).
        D3 target = solid.Inside(rng);
        // Odd rounds shift the target by up to 1 on each axis, enough to miss a beam 0.3 thick;
        // even rounds remain sure hits.
        if (i % 2) target = target + D3(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
        D3 d = target - from;
        // Distances along the way are measured in lengths of `d`, so it must be a unit vector. The
        // target stays at least 1.2 from the start, so the length is never 0.
        d = d * (1.0 / d.Length());
        CheckRay(from, d, 2 * r + 6, tally);
    }
    Report("all around", tally);
    EXPECT_GT(tally.hits, tally.rays / 5);
}

// A ray that starts inside never reports the shape it starts in, whichever way it goes.
TEST_P(ThinShapeRays, RaysFromInsideDoNotReportTheShape) {
    Rng rng(47);
    const double r = solid.BoundingRadius();
    Tally tally;
    for (int i = 0; i < 150; ++i) {
        D3 d(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
        if (d.Length() < 1e-3) continue;
        d = d * (1.0 / d.Length());
        // The length exceeds the shape's whole extent, so the ray also leaves through the far
        // surface, which must not be reported either.
        CheckRay(solid.Inside(rng), d, 2 * r + 6, tally);
    }
    Report("from inside", tally);
}

// Small spheres swept down over the shape and in from the sides.
TEST_P(ThinShapeRays, SphereCastsAgreeWithTheReference) {
    Rng rng(59);
    const double r = solid.BoundingRadius();
    Tally tally;
    for (int i = 0; i < 300; ++i) {
        // Radius goes by threes and direction by twos, so six rounds cover each pairing.
        const float radius = i % 3 == 0 ? 0.05f : i % 3 == 1 ? 0.2f : 0.5f;
        D3 from, d;
        if (i % 2 == 0) {
            const D3 p = solid.Inside(rng);
            // Over the beam `r` is about 30.005, so the centre starts at y = 33.505. A sphere of
            // radius 0.5 touches the top at y = 1 when its centre is at 1.5, after 32.005.
            from = D3(p.x, solid.c.y + r + 3, p.z);
            d = D3(0, -1, 0);
        } else {
            from = D3(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
            if (from.Length() < 1e-3) continue;
            from = solid.c + from * ((r + 3) / from.Length());
            d = solid.Inside(rng) - from;
            d = d * (1.0 / d.Length());
        }
        CheckSphereCast(from, d, 2 * r + 6, radius, tally);
    }
    Report("sphere casts", tally);
    // Even rounds are never skipped and aim at points inside, which alone makes 150 expected hits.
    EXPECT_GT(tally.hits, 100);
}

constexpr Holder kStatic = Holder::Static, kBody = Holder::Body, kCompound = Holder::Compound;
// The meaning of `size` depends on the kind; a capsule's height includes its caps, so the pole's
// core is 20 - 0.15 = 19.85 to each side. A scaled row must leave its centre at zero, because
// Build then does not set it on the collider but still uses it for the model.
const ShapeCase kCases[] = {
    // name, kind, size, position, euler, scaled, centre, holder
    {"Beam", Kind::Box, {60, 1, 0.3f}, {0, 0.5f, 0}, {0, 0, 0}, false, {}, kStatic},
    {"Quay", Kind::Box, {443, 1.15f, 29}, {-120, 0.575f, 310}, {0, 0, 0}, false, {}, kStatic},
    {"Slab", Kind::Box, {200, 0.15f, 200}, {0, -0.075f, 0}, {0, 0, 0}, false, {}, kStatic},
    {"BeamTurned", Kind::Box, {60, 1, 0.3f}, {12, 3, -7}, {0, 30, 0}, false, {}, kStatic},
    {"SlabTilted", Kind::Box, {200, 0.15f, 200}, {0, 10, 0}, {8, 45, 0}, false, {}, kStatic},
    {"RailTwisted", Kind::Box, {120, 0.2f, 0.4f}, {40, 2, 40}, {3, 70, 10}, false, {}, kStatic},
    {"ScaledBeam", Kind::Box, {60, 1, 0.3f}, {5, 1, 5}, {0, 15, 0}, true, {}, kStatic},
    {"ScaledQuayFarOut", Kind::Box, {443, 1.15f, 29}, {800, 0.575f, -650}, {0, 0, 0}, true, {}, kStatic},
    {"PlankOffCentre", Kind::Box, {40, 0.1f, 1}, {0, 2, 0}, {0, -20, 0}, false, {5, 0.2f, -1}, kStatic},
    {"BeamOnBody", Kind::Box, {60, 1, 0.3f}, {0, 4, 0}, {0, 10, 0}, false, {}, kBody},
    {"SlabInCompound", Kind::Box, {200, 0.15f, 200}, {3, 1, 3}, {0, 5, 0}, false, {}, kCompound},
    {"RailInCompound", Kind::Box, {120, 0.2f, 0.4f}, {0, 2, 0}, {0, 30, 2}, false, {0, 1, 0}, kCompound},
    {"Pole", Kind::Capsule, {0.15f, 40, 1}, {0, 20, 0}, {0, 0, 0}, false, {}, kStatic},
    {"PipeLying", Kind::Capsule, {0.2f, 80, 0}, {3, 0.2f, -4}, {0, 25, 0}, false, {}, kStatic},
    {"PipeTiltedOnBody", Kind::Capsule, {0.2f, 80, 2}, {0, 3, 0}, {10, 40, 0}, false, {}, kBody},
    {"Boulder", Kind::Sphere, {0.4f, 0, 0}, {2, 0.4f, 2}, {0, 0, 0}, false, {}, kStatic},
    {"Dome", Kind::Sphere, {300, 0, 0}, {0, -250, 0}, {0, 0, 0}, false, {0, 0, 10}, kCompound},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ThinShapeRays, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Testing
