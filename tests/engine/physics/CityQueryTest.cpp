// Queries over a small city of static boxes, spheres and capsules (turned, scaled, on several layers, some of them
// triggers) with bodies standing among them: every ray, sphere cast and overlap must find what an independent
// model of every shape finds, whichever way the query structures file them, also after colliders were moved,
// added and removed once those structures were built.
#include "tests/engine/physics/ThinShapeWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using QTI = QueryTriggerInteraction;

// Layer numbers other than 0, so the masks in Probes can leave one out (every layer but 8) or pick
// a single one (just 9).
constexpr int kLayerA = 8;
constexpr int kLayerB = 9;

// Pairs a collider of the engine with the solid that the model tests in its place. The two must be
// kept in step by hand: whoever moves the collider moves solid.c too. A null collider marks a
// removed object, whose entry stays in the list and is skipped by the checks.
struct Placed {
    Collider* collider = nullptr;
    Solid solid;
    bool trigger = false;
    int layer = 0;
};

class CityQueryTest : public PhysicsTest {
protected:
    // The seed is fixed and all draws come from one sequence, so adding or dropping a draw changes
    // every object placed after it.
    void SetUp() override {
        PhysicsTest::SetUp();
        Rng rng(2024);
        Placed ground;
        // The ground goes in first, at index 0, and the random changes further down draw their
        // index from 1 up so that it stays where it is.
        ground.collider = Ground(Vector3(140, 1, 140));
        ground.solid = BoxSolid(Vector3(0, -0.5f, 0), Quaternion::identity, Vector3(140, 1, 140));
        placed.push_back(ground);
        for (int i = 0; i < 24; ++i) {
            for (int j = 0; j < 24; ++j) {
                // Grid points lie 5 m apart from -60 to 55 on both axes, inside the ground's edges
                // at -70 and 70.
                const Vector3 at(-60.0f + 5.0f * static_cast<float>(i), 0, -60.0f + 5.0f * static_cast<float>(j));
                // A draw below 2 out of ten gives layer A, and a second such draw among the rest
                // gives layer B: roughly 20% A, 16% B and 64% on layer 0.
                const int layer = rng.Range(0, 10) < 2 ? kLayerA : (rng.Range(0, 10) < 2 ? kLayerB : 0);
                const bool trigger = rng.Range(0, 20) == 0;
                // 7 and 3 share no factor with 5, so any five neighbours in a row along i or j
                // meet all five cases, two of them buildings. For i = 1, j = 1 the sum is 10,
                // which gives case 0.
                switch ((i * 7 + j * 3) % 5) {
                    case 0:
                    case 1: {  // a building: a unit box on a scaled object, some turned
                        const Vector3 size(rng.Range(1.0f, 4.0f), rng.Range(2.0f, 30.0f), rng.Range(1.0f, 4.0f));
                        // One draw in three turns the building; the rest keep yaw 0, so both
                        // axis-aligned and turned boxes are queried.
                        const Quaternion q = Quaternion::Euler(0, rng.Range(0, 3) == 0 ? rng.Range(0.0f, 90.0f) : 0.0f, 0);
                        // Raised by half its height so that it stands on the ground: a building 30
                        // m high has its centre at y = 15.
                        AddBox(at + Vector3(0, size.y * 0.5f, 0), q, size, true, layer, trigger);
                        break;
                    }
                    case 2: {  // a tilted slab with its own size
                        const Vector3 size(rng.Range(2.0f, 4.5f), rng.Range(0.2f, 1.0f), rng.Range(0.5f, 3.0f));
                        const Quaternion q = Quaternion::Euler(rng.Range(-30.0f, 30.0f), rng.Range(0.0f, 180.0f),
                                                               rng.Range(-30.0f, 30.0f));
                        AddBox(at + Vector3(0, rng.Range(0.5f, 6.0f), 0), q, size, false, layer, trigger);
                        break;
                    }
                    case 3: {  // a ball on a post
                        const float r = rng.Range(0.3f, 1.5f);
                        // The centre is no lower than r, so a ball may touch the ground but does
                        // not sink into it.
                        AddSphere(at + Vector3(0, rng.Range(r, 8.0f), 0), r, layer, trigger);
                        break;
                    }
                    default: {  // a pole or a pipe
                        const int axis = rng.Range(0, 3);
                        const float r = rng.Range(0.1f, 0.8f);
                        // The height starts at 2r, the least a capsule can have: there its core
                        // has no length and the model treats it as a ball.
                        AddCapsule(at + Vector3(0, rng.Range(1.0f, 6.0f), 0), r, rng.Range(2.0f * r, 6.0f), axis,
                                   layer, trigger);
                        break;
                    }
                }
            }
        }
        // Bodies among them: kinematic crates, a kinematic compound of two boxes, and a ball at rest on the ground.
        for (int i = 0; i < 6; ++i) {
            // The crates stand at z = 2.5, between the grid rows at 0 and 5, and their centre
            // height of 1 is half their 2 m height.
            const Vector3 at(-57.5f + 20.0f * static_cast<float>(i), 1.0f, 2.5f);
            GameObject* go = CreateObject("Crate");
            go->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, 20.0f * static_cast<float>(i), 0));
            go->AddComponent<BoxCollider>()->SetSize(Vector3(1.5f, 2.0f, 1.5f));
            // Kinematic, so gravity doesn't move it away from the pose the model records on the
            // next line.
            go->AddComponent<RigidBody>()->SetIsKinematic(true);
            placed.push_back({go->GetComponent<BoxCollider>(), BoxSolid(at, go->transform()->rotation(), Vector3(1.5f, 2.0f, 1.5f))});
        }
        GameObject* truck = CreateObject("Truck");
        truck->transform()->SetPositionAndRotation(Vector3(12.5f, 1.5f, -22.5f), Quaternion::Euler(0, 35, 0));
        truck->AddComponent<RigidBody>()->SetIsKinematic(true);
        // Both boxes hang under the one body of the truck, yet each gets its own entry, because a
        // query must name the box that was hit and not just the body.
        for (const Vector3& local : {Vector3(0, 0, 1.5f), Vector3(0, 0.5f, -1.5f)}) {
            GameObject* part = CreateObject("TruckPart", truck);
            part->transform()->SetLocalPosition(local);
            auto* box = part->AddComponent<BoxCollider>();
            box->SetSize(Vector3(2, 2, 2.5f));
            // The world position is read back from the part, since the truck's 35 degree turn
            // moves its local offset. The part has no turn of its own, so the truck's rotation
            // serves for both.
            placed.push_back({box, BoxSolid(part->transform()->position(), truck->transform()->rotation(),
                                            Vector3(2, 2, 2.5f))});
        }
        ball = Ball("Ball", Vector3(-2.5f, 3.0f, -37.5f), 0.6f);
        // Gives the ball time to drop from y = 3 and settle. Its solid is recorded after this,
        // from where it came to rest, because the model doesn't follow moving bodies.
        RunFor(2.0);
        placed.push_back({ball->GetComponent<Collider>(), RoundSolid(ball->position(), 0.6f, 0.0, 1)});
    }

    static Solid BoxSolid(const Vector3& c, const Quaternion& q, const Vector3& size) {
        Solid s;
        s.kind = Kind::Box;
        s.c = D3(c);
        // The box's own axes in world space, in the same order as the half sizes below, so that
        // half.x belongs to the first axis.
        s.axis = {D3(q * Vector3::right), D3(q * Vector3::up), D3(q * Vector3::forward)};
        s.half = D3(size) * 0.5;
        return s;
    }
    GameObject* Object(const char* name, const Vector3& at, const Quaternion& q, int layer) {
        GameObject* go = CreateObject(name);
        go->SetLayer(layer);
        go->transform()->SetPositionAndRotation(at, q);
        return go;
    }
    // Builds the same world box in one of two ways, by scaling the object or by sizing the
    // collider, and the model sees no difference. The returned reference points into placed and
    // lasts until the next shape is added.
    Placed& AddBox(const Vector3& at, const Quaternion& q, const Vector3& size, bool scaled, int layer, bool trigger) {
        GameObject* go = Object("Box", at, q, layer);
        auto* box = go->AddComponent<BoxCollider>();
        if (scaled)
            go->transform()->SetLocalScale(size);
        else
            box->SetSize(size);
        box->SetIsTrigger(trigger);
        placed.push_back({box, BoxSolid(at, q, size), trigger, layer});
        return placed.back();
    }
    // A ball (half = 0) or a capsule whose core runs half either way along world axis `axis`.
    static Solid RoundSolid(const Vector3& at, float r, double half, int axis) {
        Solid s;
        s.kind = half > 0 ? Kind::Capsule : Kind::Sphere;
        s.c = D3(at);
        s.radius = r;
        s.segment = half;
        s.axis = {D3(1, 0, 0), D3(0, 1, 0), D3(0, 0, 1)};
        // Slot 1 holds the direction of the core. For axis 0 the swap gives Y, X, Z, so the core
        // runs along X; for axis 1 it changes nothing. The swap may mirror the frame, which
        // doesn't matter for a shape that is round about its core.
        std::swap(s.axis[1], s.axis[static_cast<std::size_t>(axis)]);
        return s;
    }
    void AddSphere(const Vector3& at, float r, int layer, bool trigger) {
        auto* sphere = Object("Sphere", at, Quaternion::identity, layer)->AddComponent<SphereCollider>();
        sphere->SetRadius(r);
        sphere->SetIsTrigger(trigger);
        placed.push_back({sphere, RoundSolid(at, r, 0.0, 1), trigger, layer});
    }
    void AddCapsule(const Vector3& at, float r, float height, int axis, int layer, bool trigger) {
        auto* capsule = Object("Capsule", at, Quaternion::identity, layer)->AddComponent<CapsuleCollider>();
        capsule->SetRadius(r);
        capsule->SetHeight(height);
        capsule->SetDirection(axis);
        capsule->SetIsTrigger(trigger);
        // The height includes both caps, so the core reaches height / 2 - r each way: 1.5 for
        // height 4 and radius 0.5. The max stops a rounding error from making it negative.
        placed.push_back({capsule, RoundSolid(at, r, std::max(0.0, height * 0.5 - r), axis), trigger, layer});
    }

    // The model's version of the query filter. With mask 1 << 9 a shape on layer 9 passes and one
    // on layer 0 does not; a trigger also needs triggers to be asked for. The null test comes
    // first and drops removed shapes.
    static bool Passes(const Placed& p, int mask, bool triggers) {
        return p.collider && ((1 << p.layer) & mask) != 0 && (!p.trigger || triggers);
    }

    // The model's nearest hit of a centre moving from o along unit d, grown by `inflate`; `ambiguous` when another
    // shape is hit within `tie` of it or the nearest one is only grazed.
    struct Expected {
        const Placed* what = nullptr;
        double t = 0;
        bool ambiguous = false;
    };
    // Goes through every placed shape with no spatial structure, which is what makes it
    // independent of the engine's queries. The result points into placed, so it must be used
    // before a shape is added.
    Expected Nearest(const D3& o, const D3& d, double length, double inflate, int mask, bool triggers) const {
        Expected e;
        // Infinity means no second hit yet, so a lone hit can't count as a tie.
        double second = std::numeric_limits<double>::infinity();
        for (const Placed& p : placed) {
            if (!Passes(p, mask, triggers)) continue;
            // Far from the segment: cannot be touched.
            const D3 m = p.solid.c - o;
            // Finds the point of the segment closest to the shape's centre. A shape 5 m to the
            // side with bounding radius 3 and inflate 0.4 is skipped, as 5 > 3.401. The extra 1e-3
            // keeps near misses in, so that the graze test below still sees them.
            const double along = std::clamp(m.Dot(d), 0.0, length);
            if ((o + d * along - p.solid.c).Length() > p.solid.BoundingRadius() + inflate + 1e-3) continue;
            const Truth truth = Reference(p.solid, o, d, length, inflate);
            if (!truth.hit) {
                // A miss by less than 1 mm could go either way in floats. It marks the whole probe
                // ambiguous, even if another shape is clearly hit.
                if (!truth.inside && truth.closest < 1e-3) e.ambiguous = true;  // grazed
                continue;
            }
            // Keeps the two smallest distances. For hits at 7, 5 and 6: 7 becomes the nearest,
            // then 5 replaces it and 7 moves to second, then 6 replaces 7 as second.
            if (!e.what || truth.t < e.t) {
                second = e.what ? e.t : second;
                e.what = &p;
                e.t = truth.t;
            } else {
                second = std::min(second, truth.t);
            }
        }
        // Two shapes within 2 mm of each other: which collider is reported is down to rounding.
        if (e.what && second - e.t < 2e-3) e.ambiguous = true;
        // A hit within 2 mm of the query's end may or may not count, so it is left to the test
        // below that is about ends.
        if (e.what && length - e.t < 2e-3) e.ambiguous = true;
        return e;
    }

    struct Probe {
        Vector3 origin, direction;
        float length;
        int mask;
        QTI triggers;
    };
    std::vector<Probe> Probes(int count, std::uint32_t seed) const {
        Rng rng(seed);
        const int masks[] = {Physics::AllLayers, Physics::DefaultRaycastLayers, ~(1 << kLayerA), 1 << kLayerB};
        const Vector3 straight[] = {Vector3::down, Vector3::right, Vector3::back, Vector3::up, Vector3::forward};
        std::vector<Probe> out;
        for (int i = 0; i < count; ++i) {
            Probe p;
            // Some start outside the city and come in over its edge.
            const float spread = i % 10 == 0 ? 110.0f : 62.0f;
            // Starts at y = 0.3 or higher, so that no probe begins inside the ground. A spread of
            // 110 reaches well past the ground's edge at 70.
            p.origin = Vector3(rng.Range(-spread, spread), rng.Range(0.3f, 35.0f), rng.Range(-spread, spread));
            // Every eighth probe runs exactly along an axis, taking the five directions in turn: i
            // = 0 is down, 8 right, 16 back. Zero components in a direction are a special case for
            // box tests. The others lean downward, with y between -0.7 and 0.3.
            p.direction = i % 8 == 0 ? straight[(i / 8) % 5]
                                     : Vector3(rng.Range(-1.0f, 1.0f), rng.Range(-0.7f, 0.3f), rng.Range(-1.0f, 1.0f));
            // A vector shorter than 0.01 gives no dependable direction when normalized.
            if (p.direction.sqrMagnitude() < 1e-4f) p.direction = Vector3::down;
            p.direction = p.direction.normalized();
            // A length of 300 is more than the ground's diagonal of about 198 m, so a third of the
            // probes can cross the whole city.
            p.length = i % 3 == 0 ? 300.0f : rng.Range(1.0f, 60.0f);
            p.mask = masks[rng.Range(0, 4)];
            p.triggers = rng.Range(0, 2) == 0 ? QTI::Ignore : QTI::Collide;
            out.push_back(p);
        }
        return out;
    }

    // Runs rays (radius 0) or sphere casts against the model; returns how many hit.
    int CheckCasts(const std::vector<Probe>& probes, float radius, const char* when) const {
        int hits = 0, wrong = 0;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const Probe& p = probes[i];
            RaycastHit hit;
            const bool found = radius > 0 ? Physics::SphereCast(p.origin, radius, p.direction, hit, p.length, p.mask, p.triggers)
                                          : Physics::Raycast(p.origin, p.direction, hit, p.length, p.mask, p.triggers);
            // A sphere cast is modelled as a ray against shapes grown by the sphere's radius; for
            // a plain ray the growth is 0.
            const Expected e = Nearest(D3(p.origin), D3(p.direction), p.length, radius, p.mask, p.triggers == QTI::Collide);
            if (e.ambiguous) continue;
            // Counts the model's clear hits, after ambiguous probes are dropped, so a caller can
            // demand enough real hits for the comparison to mean something.
            hits += e.what ? 1 : 0;
            // Both sides must agree on whether there is a hit, and then on the collider and on the
            // distance within 1 mm. The first test also guarantees that e.what isn't null where it
            // is read.
            const bool ok = found == (e.what != nullptr) &&
                            (!found || (hit.collider() == e.what->collider && std::abs(hit.distance() - e.t) < 1e-3));
            // The counter goes up for each wrong probe but five at most are printed; the check
            // after the loop gives the total.
            if (!ok && ++wrong <= 5) {
                ADD_FAILURE() << when << ": probe " << i << (radius > 0 ? " (sphere)" : " (ray)") << " from "
                              << p.origin.ToString() << " along " << p.direction.ToString() << ": expected "
                              << (e.what ? e.what->collider->gameObject()->name() + " at " + std::to_string(e.t) : "nothing")
                              << ", got "
                              << (found ? hit.collider()->gameObject()->name() + " at " + std::to_string(hit.distance())
                                        : "nothing");
            }
        }
        EXPECT_EQ(wrong, 0) << when;
        return hits;
    }

    void CheckOverlaps(int count, std::uint32_t seed, const char* when) const {
        Rng rng(seed);
        int wrong = 0;
        for (int i = 0; i < count; ++i) {
            const Vector3 c(rng.Range(-62.0f, 62.0f), rng.Range(0.0f, 12.0f), rng.Range(-62.0f, 62.0f));
            const float r = rng.Range(0.2f, 4.0f);
            std::set<const Collider*> found;
            for (Collider* col : Physics::OverlapSphere(c, r, Physics::AllLayers, QTI::Collide)) found.insert(col);
            for (const Placed& p : placed) {
                if (!p.collider) continue;
                // The distance from the sphere's surface to the shape, negative when they overlap.
                // With r = 3, a shape 2.9 m away has gap -0.1 and must be found, one 3.02 m away
                // is too close to call, and one 3.1 m away must not be found.
                const double gap = p.solid.Distance(D3(c)) - r;
                if (std::abs(gap) < 0.05) continue;  // shapes' rounded margins decide
                const bool in = found.count(p.collider) != 0;
                if (in != (gap < 0) && ++wrong <= 5)
                    ADD_FAILURE() << when << ": sphere " << c.ToString() << " r " << r << " and "
                                  << p.collider->gameObject()->name() << " at gap " << gap << ": found " << in;
            }
        }
        EXPECT_EQ(wrong, 0) << when;
    }

    // The order matters: ground, city shapes, then the bodies, with later additions behind them.
    // Adding an entry may move the others in memory, so references and pointers into the list
    // don't outlast it.
    std::vector<Placed> placed;
    RigidBody* ball = nullptr;
};

TEST_F(CityQueryTest, RaysSphereCastsAndOverlapsFindWhatTheShapesModelFinds) {
    const auto probes = Probes(500, 7);
    // The lower bound on hits keeps the test from passing on probes that mostly meet nothing.
    EXPECT_GT(CheckCasts(probes, 0.0f, "rays"), 150);
    EXPECT_GT(CheckCasts(probes, 0.4f, "sphere casts"), 150);
    CheckOverlaps(300, 8, "overlaps");
}

// A query whose length ends right where it touches something still reports it (game code searching for the
// nearest wall casts again no farther than the nearest so far).
TEST_F(CityQueryTest, AHitRightAtTheEndOfTheQueryCounts) {
    int checked = 0;
    for (const Probe& p : Probes(400, 12)) {
        for (const float radius : {0.0f, 0.3f}) {
            RaycastHit first, again;
            // Uses the default mask and trigger handling, not the probe's own, and does so for
            // both casts, so they search the same shapes.
            auto cast = [&](RaycastHit& h, float length) {
                return radius > 0 ? Physics::SphereCast(p.origin, radius, p.direction, h, length)
                                  : Physics::Raycast(p.origin, p.direction, h, length);
            };
            if (!cast(first, p.length)) continue;
            ++checked;
            // The length is exactly the distance just reported, with no margin. An assert, because
            // the lines after it read the hit that this cast fills in.
            ASSERT_TRUE(cast(again, first.distance())) << "radius " << radius << " from " << p.origin.ToString();
            EXPECT_EQ(again.collider(), first.collider());
            EXPECT_NEAR(again.distance(), first.distance(), 1e-4f);
        }
    }
    EXPECT_GT(checked, 200);
}

// Statics moved, added and removed after the structures were built: a few (kept aside until the next rebuild) and
// then many (a rebuild), and one moved every frame.
TEST_F(CityQueryTest, MovedAddedAndRemovedCollidersAreFoundWhereTheyAreNow) {
    const auto probes = Probes(300, 9);
    CheckCasts(probes, 0.0f, "before");  // builds the structures
    Rng rng(10);
    auto change = [&](int count) {
        for (int n = 0; n < count; ++n) {
            // With the 586 entries of SetUp this draws from the city shapes alone. Once boxes have
            // been added, the range grows over the bodies too, and the next line skips those along
            // with entries already removed.
            Placed& p = placed[static_cast<std::size_t>(rng.Range(1, static_cast<int>(placed.size()) - 20))];
            if (!p.collider || p.collider->attachedRigidbody()) continue;
            switch (n % 3) {
                case 0: {  // moved sideways and up
                    const Vector3 by(rng.Range(-8.0f, 8.0f), rng.Range(0.0f, 5.0f), rng.Range(-8.0f, 8.0f));
                    Transform* t = p.collider->transform();
                    t->SetPosition(t->position() + by);
                    // The model's solid gets the same shift as the transform; without this the
                    // following checks would look for it in its old place.
                    p.solid.c = p.solid.c + D3(by);
                    break;
                }
                case 1:  // gone
                    // Destroyed at once rather than later, and the pointer is cleared right after
                    // so that no check reads a dead collider.
                    Object::DestroyImmediate(p.collider->gameObject());
                    p.collider = nullptr;
                    break;
                default:  // a new one beside it
                    // AddBox may reallocate placed, which leaves p dangling, so p must not be used
                    // after this call.
                    AddBox(Vector3(rng.Range(-70.0f, 70.0f), rng.Range(0.5f, 10.0f), rng.Range(-70.0f, 70.0f)),
                           Quaternion::Euler(0, rng.Range(0.0f, 90.0f), 0), Vector3(2, 1, 3), true, 0, false);
                    break;
            }
        }
        Step(1);
    };
    change(9);
    CheckCasts(probes, 0.0f, "after a few changes");
    CheckCasts(probes, 0.4f, "sphere casts after a few changes");
    change(150);
    CheckCasts(probes, 0.0f, "after many changes");
    CheckOverlaps(200, 11, "overlaps after many changes");
    // A pole carried about by game code every frame, without a body.
    AddCapsule(Vector3(0, 3, 0), 0.5f, 4.0f, 1, 0, false);
    // This reference holds because nothing is added to placed from here on. The pole's solid isn't
    // updated in the loop, so the model can't be asked about it any more.
    Placed& pole = placed.back();
    Vector3 before = pole.collider->transform()->position();
    for (int frame = 0; frame < 5; ++frame) {
        const Vector3 at(-40.0f + 17.0f * static_cast<float>(frame), 3.0f, 47.5f);
        pole.collider->transform()->SetPosition(at);
        Step(1);
        RaycastHit hit;
        // The pole's top is at 3 + 4 / 2 = 5. The ray starts at 5.6 and ends at 4.6, so it meets
        // the top after 0.6 m.
        ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 2.6f, 0), Vector3::down, hit, 1.0f)) << "frame " << frame;
        EXPECT_EQ(hit.collider(), pole.collider) << "frame " << frame;
        EXPECT_NEAR(hit.point().y, 5.0f, 1e-3f);
        // Something else may stand at the old place, so a hit there is a failure just when it
        // names the pole. Each move is far longer than the pole is wide, so the old and new places
        // don't overlap.
        const bool there = Physics::Raycast(before + Vector3(0, 2.6f, 0), Vector3::down, hit, 1.0f);
        EXPECT_FALSE(there && hit.collider() == pole.collider) << "still found where it was, frame " << frame;
        before = at;
    }
}

}  // namespace
}  // namespace Engine::Testing
