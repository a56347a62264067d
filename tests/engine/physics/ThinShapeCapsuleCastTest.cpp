// Capsule casts against long, thin primitives (beams, slabs, rails, poles, pipes, boulders): every query form
// must find what an independent reference finds, with the right distance, normal, collider and body, and a
// point on the shape where the capsule touches it; for capsules upright, lying and turned every way, also for
// turned and scaled shapes and for one child of a body's compound.
#include "tests/engine/physics/ThinShapeWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Testing {
namespace {

using QTI = QueryTriggerInteraction;

// Ternary search of a convex function on [lo, hi]: where it is least.
template <typename F>
double ArgMin(F&& f, double lo, double hi, int steps) {
    for (int i = 0; i < steps; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (f(m1) <= f(m2))
            hi = m2;
        else
            lo = m1;
    }
    return (lo + hi) / 2;
}

// The capsule's core is p +- a. Distance from a point to a convex solid is convex along the core, and the
// distance between the moving core and the solid is convex along the way.
struct Segment {
    D3 p, a;
    double Param(const Solid& s) const {
        return ArgMin([&](double u) { return s.Distance(p + a * u); }, -1, 1, 90);
    }
    double Distance(const Solid& s) const { return s.Distance(p + a * Param(s)); }
};

Truth Reference(const Solid& s, const Segment& seg, const D3& d, double length, double radius) {
    return FirstContact([&](double t) { return Segment{seg.p + d * t, seg.a}.Distance(s) - radius; }, length, 90, 60);
}

class ThinShapeCapsuleCasts : public ThinShapeTest {
public:
    struct Tally {
        int casts = 0, hits = 0, wrong = 0, grazing = 0;
        std::string examples;
        void Fail(const std::string& what) {
            if (++wrong <= 6) examples += "  " + what + "\n";
        }
    };

protected:

    // One capsule (core centre o +- a, radius) moving along unit d, through every form of capsule cast.
    void CheckCast(const D3& o, const D3& a, double radius, const D3& d, double length, Tally& tally) {
        const Segment seg{o, a};
        const Truth truth = Reference(solid, seg, d, length, radius);
        ++tally.casts;
        if (!truth.hit && !truth.inside && truth.closest < 1e-3) {
            ++tally.grazing;  // either answer is fine
            return;
        }
        if (truth.inside) return;  // starts were chosen clear of the shape; a rare overlap is not judged
        tally.hits += truth.hit ? 1 : 0;
        const Vector3 p1 = (o - a).F(), p2 = (o + a).F(), dir = d.F();
        const auto len = static_cast<float>(length);
        const auto r = static_cast<float>(radius);
        const std::string where = "capsule " + Show(o) + " +- " + Show(a) + " r " + std::to_string(radius) + " -> " +
                                  Show(d);
        const double tolerance = 2e-3 + 2e-6 * length;

        // The reference's contact and normal at the moment of touching.
        const Segment atHit{o + d * truth.t, a};
        const D3 core = atHit.p + atHit.a * atHit.Param(solid);
        const D3 contact = solid.Closest(core);
        const D3 normal = (core - contact) * (1.0 / std::max((core - contact).Length(), 1e-12));

        auto check = [&](const char* query, bool found, const RaycastHit& hit) {
            if (found != truth.hit) {
                tally.Fail(std::string(query) + (found ? " hit, expected none: " : " missed: ") + where);
                return;
            }
            if (!found) return;
            if (hit.collider() != collider) return tally.Fail(std::string(query) + " wrong collider: " + where);
            if (hit.rigidbody() != body) return tally.Fail(std::string(query) + " wrong body: " + where);
            if (std::abs(hit.distance() - truth.t) > tolerance)
                return tally.Fail(std::string(query) + " distance " + std::to_string(hit.distance()) + ", expected " +
                                  std::to_string(truth.t) + ": " + where);
            if (D3(hit.normal()).Dot(normal) < 0.999)
                return tally.Fail(std::string(query) + " normal " + hit.normal().ToString() + ", expected " +
                                  Show(normal) + ": " + where);
            // Where a flat side meets a face the touch is a line: any point of it on both will do.
            const D3 point(hit.point());
            if (solid.Distance(point) > tolerance || atHit.Distance(Solid{Kind::Sphere, point, {}, {}, 0, 0}) >
                                                         radius + tolerance)
                return tally.Fail(std::string(query) + " point " + hit.point().ToString() + " not where they touch (" +
                                  Show(contact) + "): " + where);
        };

        RaycastHit hit;
        check("CapsuleCast", Physics::CapsuleCast(p1, p2, r, dir, hit, len, Physics::AllLayers, QTI::Ignore), hit);
        if (Physics::CapsuleCast(p1, p2, r, dir, len, Physics::AllLayers, QTI::Ignore) != truth.hit)
            tally.Fail("CapsuleCast without hit info disagrees: " + where);
        const std::vector<RaycastHit> all =
            Physics::CapsuleCastAll(p1, p2, r, dir, len, Physics::AllLayers, QTI::Ignore);
        check("CapsuleCastAll", !all.empty(), all.empty() ? RaycastHit() : all.front());
        if (all.size() > 1) tally.Fail("CapsuleCastAll reported " + std::to_string(all.size()) + " hits: " + where);
        std::array<RaycastHit, 4> buffer;
        const int n = Physics::CapsuleCastNonAlloc(p1, p2, r, dir, buffer, len, Physics::AllLayers, QTI::Ignore);
        check("CapsuleCastNonAlloc", n > 0, buffer[0]);
    }

    // A capsule core of half length `half`: upright, lying along x or z, or turned at random.
    static D3 Core(Rng& rng, int style, double half) {
        switch (style % 4) {
            case 0: return D3(0, half, 0);
            case 1: return D3(half, 0, 0);
            case 2: return D3(0, 0, half);
            default: {
                D3 a(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
                if (a.Length() < 1e-3) a = D3(1, 1, 0);
                return a * (half / a.Length());
            }
        }
    }
};

void Report(const char* set, const ThinShapeCapsuleCasts::Tally& tally) {
    EXPECT_EQ(tally.wrong, 0) << set << ": " << tally.wrong << " wrong answers over " << tally.casts << " casts ("
                              << tally.hits << " expected hits), for example:\n"
                              << tally.examples;
    EXPECT_LE(tally.grazing, tally.casts / 50) << set;
}

// Straight down over the shape, as a character stepping off onto a beam or slab.
TEST_P(ThinShapeCapsuleCasts, DownwardCastsLandOnTheTop) {
    Rng rng(73);
    const double reach = solid.BoundingRadius();
    Tally tally;
    for (int i = 0; i < 240; ++i) {
        const double radius = i % 3 == 0 ? 0.05 : i % 3 == 1 ? 0.2 : 0.5;
        const double half = i % 2 ? 0.5 : 0.9;
        const D3 a = Core(rng, i / 3, half);
        const D3 p = solid.Inside(rng);
        const D3 from(p.x, solid.c.y + reach + half + radius + 3, p.z);
        CheckCast(from, a, radius, D3(0, -1, 0), 2 * reach + 2 * half + 2 * radius + 6, tally);
    }
    Report("downward", tally);
    EXPECT_GT(tally.hits, 150);
}

// In from every side, aimed at the shape or just past it: sides, ends, edges and corners.
TEST_P(ThinShapeCapsuleCasts, CastsFromEverySideAgreeWithTheReference) {
    Rng rng(89);
    const double reach = solid.BoundingRadius();
    Tally tally;
    for (int i = 0; i < 300; ++i) {
        const double radius = i % 3 == 0 ? 0.05 : i % 3 == 1 ? 0.2 : 0.5;
        const double half = i % 2 ? 0.3 : 1.0;
        const D3 a = Core(rng, i / 3, half);
        D3 from(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
        if (from.Length() < 1e-3) continue;
        from = solid.c + from * ((reach + half + radius + 3) / from.Length());
        D3 target = solid.Inside(rng);
        if (i % 2) target = target + D3(rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f));
        D3 d = target - from;
        d = d * (1.0 / d.Length());
        CheckCast(from, a, radius, d, 2 * reach + 2 * half + 2 * radius + 6, tally);
    }
    Report("all around", tally);
    EXPECT_GT(tally.hits, 100);
}

constexpr Holder kStatic = Holder::Static, kBody = Holder::Body, kCompound = Holder::Compound;
const ShapeCase kCases[] = {
    // name, kind, size, position, euler, scaled, centre, holder
    {"Beam", Kind::Box, {60, 1, 0.3f}, {0, 0.5f, 0}, {0, 0, 0}, false, {}, kStatic},
    {"Slab", Kind::Box, {200, 0.15f, 200}, {0, -0.075f, 0}, {0, 0, 0}, false, {}, kStatic},
    {"BeamTurned", Kind::Box, {60, 1, 0.3f}, {12, 3, -7}, {0, 30, 0}, false, {}, kStatic},
    {"SlabTilted", Kind::Box, {200, 0.15f, 200}, {0, 10, 0}, {8, 45, 0}, false, {}, kStatic},
    {"RailTwisted", Kind::Box, {120, 0.2f, 0.4f}, {40, 2, 40}, {3, 70, 10}, false, {}, kStatic},
    {"ScaledBeam", Kind::Box, {60, 1, 0.3f}, {5, 1, 5}, {0, 15, 0}, true, {}, kStatic},
    {"ScaledQuayFarOut", Kind::Box, {443, 1.15f, 29}, {800, 0.575f, -650}, {0, 0, 0}, true, {}, kStatic},
    {"PlankOffCentre", Kind::Box, {40, 0.1f, 1}, {0, 2, 0}, {0, -20, 0}, false, {5, 0.2f, -1}, kStatic},
    {"BeamOnBody", Kind::Box, {60, 1, 0.3f}, {0, 4, 0}, {0, 10, 0}, false, {}, kBody},
    {"RailInCompound", Kind::Box, {120, 0.2f, 0.4f}, {0, 2, 0}, {0, 30, 2}, false, {0, 1, 0}, kCompound},
    {"Pole", Kind::Capsule, {0.15f, 40, 1}, {0, 20, 0}, {0, 0, 0}, false, {}, kStatic},
    {"PipeLying", Kind::Capsule, {0.2f, 80, 0}, {3, 0.2f, -4}, {0, 25, 0}, false, {}, kStatic},
    {"PipeTiltedOnBody", Kind::Capsule, {0.2f, 80, 2}, {0, 3, 0}, {10, 40, 0}, false, {}, kBody},
    {"Boulder", Kind::Sphere, {0.4f, 0, 0}, {2, 0.4f, 2}, {0, 0, 0}, false, {}, kStatic},
    {"DomeInCompound", Kind::Sphere, {300, 0, 0}, {0, -250, 0}, {0, 0, 0}, false, {0, 0, 10}, kCompound},
};

INSTANTIATE_TEST_SUITE_P(Shapes, ThinShapeCapsuleCasts, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Testing
