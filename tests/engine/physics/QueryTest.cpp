// Queries on small worlds: first hits, masks, trigger choices, buffers, compound children, bad input.
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/math/Random.h"

namespace Engine::Testing {
namespace {

constexpr int kNearLayer = 8;
// Masks hold one bit per layer, not the layer's number: layer 8 is the value 256, and the
// complement below keeps the other bits set.
constexpr int kOnlyNear = 1 << kNearLayer;
constexpr int kAllButNear = ~(1 << kNearLayer);

// Along +Z from the origin: a trigger zone (z 2.5..3.5), a box on layer 8 (z 4.5..5.5) and a far box (z 9.5..10.5).
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The base fixture must set up its world first, because the builders create objects in it.
        // Creation order (zone, near, far) is also the order along the ray; the overlap tests
        // compare names in creation order and the ray tests by distance, so keep both when adding
        // to the scene.
        PhysicsTest::SetUp();
        zone = StaticBox("Zone", Vector3(0, 0, 3), Vector3(2, 2, 1));
        zone->SetIsTrigger(true);
        nearBox = StaticBox("Near", Vector3(0, 0, 5), Vector3(1, 1, 1), kNearLayer);
        farBox = StaticBox("Far", Vector3(0, 0, 10), Vector3(4, 4, 1));
    }
    BoxCollider* zone = nullptr;
    BoxCollider* nearBox = nullptr;
    BoxCollider* farBox = nullptr;
};

using QTI = QueryTriggerInteraction;

// globalHitsTriggers matters only when triggers is UseGlobal. The first two rows set it against
// their explicit choice, to show that the explicit choice wins.
struct CastCase {
    const char* name;
    int mask;
    QTI triggers;
    bool globalHitsTriggers;
    const char* expected;  // object name, "" for no hit
};

class CastKinds : public QueryTest, public ::testing::WithParamInterface<CastCase> {};

// Every cast kind sees the same first collider for the same mask and trigger choice.
TEST_P(CastKinds, EachCastFindsTheExpectedFirstHit) {
    const CastCase& c = GetParam();
    // Set for each row, also where the row does not use it, so that the result does not depend on
    // the setting an earlier row left.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    const Vector3 origin(0, 0, 0), dir(0, 0, 1);
    using Cast = std::function<bool(RaycastHit&)>;
    // Wraps each query in the same shape, a bool and a hit, so one loop can check them. The
    // lambdas capture locals by reference and must not outlive this test body. The swept shapes
    // are small enough to meet the near box squarely: the capsule reaches y = 0.4 either way, and
    // the box reaches 0.5.
    const std::vector<std::pair<const char*, Cast>> casts = {
        {"Raycast", [&](RaycastHit& h) { return Physics::Raycast(origin, dir, h, 100.0f, c.mask, c.triggers); }},
        {"RaycastRay", [&](RaycastHit& h) { return Physics::Raycast(Ray(origin, dir), h, 100.0f, c.mask, c.triggers); }},
        {"Linecast", [&](RaycastHit& h) { return Physics::Linecast(origin, Vector3(0, 0, 50), h, c.mask, c.triggers); }},
        {"SphereCast",
         [&](RaycastHit& h) { return Physics::SphereCast(origin, 0.2f, dir, h, 100.0f, c.mask, c.triggers); }},
        {"BoxCast",
         [&](RaycastHit& h) {
             return Physics::BoxCast(origin, Vector3(0.2f, 0.2f, 0.2f), dir, h, Quaternion::identity, 100.0f, c.mask,
                                     c.triggers);
         }},
        {"CapsuleCast",
         [&](RaycastHit& h) {
             return Physics::CapsuleCast(Vector3(0, -0.2f, 0), Vector3(0, 0.2f, 0), 0.2f, dir, h, 100.0f, c.mask,
                                         c.triggers);
         }},
        {"RaycastAll",
         [&](RaycastHit& h) {
             // The list form has no bool result, so an empty list stands for a miss and its front,
             // the nearest hit, for the first hit.
             auto hits = Physics::RaycastAll(origin, dir, 100.0f, c.mask, c.triggers);
             if (hits.empty()) return false;
             h = hits.front();
             return true;
         }},
        {"SphereCastAll",
         [&](RaycastHit& h) {
             auto hits = Physics::SphereCastAll(origin, 0.2f, dir, 100.0f, c.mask, c.triggers);
             if (hits.empty()) return false;
             h = hits.front();
             return true;
         }},
        {"RaycastNonAlloc",
         [&](RaycastHit& h) {
             // Four slots are more than the three colliders on the ray, so the buffer size cannot
             // affect which hit comes first. Only the first n entries are filled in by the query.
             std::array<RaycastHit, 4> buffer;
             const int n = Physics::RaycastNonAlloc(origin, dir, buffer, 100.0f, c.mask, c.triggers);
             if (n == 0) return false;
             h = buffer[0];
             return true;
         }},
    };
    for (const auto& [kind, cast] : casts) {
        // A new hit for each kind, so a collider left over from the previous cast cannot make this
        // one pass.
        RaycastHit hit;
        const bool found = cast(hit);
        if (c.expected[0] == '\0') {
            EXPECT_FALSE(found) << kind;
        } else {
            // Asserts rather than expects, because the name check below dereferences the collider.
            ASSERT_TRUE(found) << kind;
            ASSERT_NE(hit.collider(), nullptr) << kind;
            EXPECT_EQ(hit.collider()->gameObject()->name(), c.expected) << kind;
        }
    }
}

// Mask and trigger choice filter independently. With the near layer masked out and triggers
// ignored, the first hit moves on to "Far"; with only the near layer, the zone is left out by its
// layer 0 even though triggers collide.
INSTANTIATE_TEST_SUITE_P(
    MasksAndTriggers, CastKinds,
    ::testing::Values(CastCase{"all, triggers ignored", Physics::AllLayers, QTI::Ignore, true, "Near"},
                      CastCase{"all, triggers collide", Physics::AllLayers, QTI::Collide, false, "Zone"},
                      CastCase{"global says hit triggers", Physics::AllLayers, QTI::UseGlobal, true, "Zone"},
                      CastCase{"global says skip triggers", Physics::AllLayers, QTI::UseGlobal, false, "Near"},
                      CastCase{"near layer masked out", kAllButNear, QTI::Ignore, true, "Far"},
                      CastCase{"only the near layer", kOnlyNear, QTI::Collide, true, "Near"},
                      CastCase{"empty mask", 0, QTI::Collide, true, ""}),
    [](const ::testing::TestParamInfo<CastCase>& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in parameter names: "empty mask"
        // becomes "empty_mask". Names must still differ after this replacement, since duplicates
        // are refused.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(QueryTest, RayHitCarriesPointNormalDistanceAndObject) {
    RaycastHit hit;
    // The direction has length 2 on purpose. The expected distance is 4.5 in world units, the near
    // face at 5 - 0.5, and not 2.25 multiples of the direction, so the query has to normalise it.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.2f, 0.1f, 0), Vector3(0, 0, 2), hit, 100.0f, Physics::AllLayers,
                                 QTI::Ignore));
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point().x, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.point().y, 0.1f, 1e-4f);
    EXPECT_NEAR(hit.point().z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal().z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider(), nearBox);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    // With no body above the collider, the hit's transform is the collider's own. The compound
    // test below covers the other case, where it is the body's.
    EXPECT_EQ(hit.transform(), nearBox->transform());
}

TEST_F(QueryTest, MaxDistanceStopsShortOfFartherColliders) {
    // The near face is at z = 4.5, so lengths of 4.4 and 4.6 end 0.1 short of it and 0.1 past it.
    // For the linecast the end point sets the length.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 4.4f, Physics::AllLayers, QTI::Ignore));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, 4.6f, Physics::AllLayers, QTI::Ignore));
    EXPECT_FALSE(Physics::Linecast(Vector3::zero, Vector3(0, 0, 4.4f), Physics::AllLayers, QTI::Ignore));
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotReportIt) {
    RaycastHit hit;
    // Starts at the centre of the near box, so the next collider ahead is the far one. The box
    // being left is not reported by its back face either.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 5), Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), farBox);
}

TEST_F(QueryTest, AllHitsAreOnePerColliderNearestFirst) {
    // The ray enters and leaves three boxes, yet three hits are expected and not six: one entry
    // per collider.
    auto hits = Physics::RaycastAll(Vector3::zero, Vector3::forward, 100.0f, Physics::AllLayers, QTI::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider(), zone);
    EXPECT_EQ(hits[1].collider(), nearBox);
    EXPECT_EQ(hits[2].collider(), farBox);
    EXPECT_LT(hits[0].distance(), hits[1].distance());
    EXPECT_LT(hits[1].distance(), hits[2].distance());
}

TEST_F(QueryTest, FixedBuffersAreFilledUpToTheirSize) {
    // Three colliders lie on the ray and there is room for two. The nearest two must be kept, and
    // the result is the number written, not the number that would have matched.
    std::array<RaycastHit, 2> two;
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3::zero, Vector3::forward, two, 100.0f, Physics::AllLayers, QTI::Collide),
              2);
    EXPECT_EQ(two[0].collider(), zone);
    EXPECT_EQ(two[1].collider(), nearBox);
    // The sphere spans z = 2 to 6 and so touches the zone and the near box but not the far one at
    // 9.5. With one slot, the zone is kept as the earlier registered of the two.
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 0, 4), 2.0f, one, Physics::AllLayers, QTI::Collide), 1);
    EXPECT_EQ(one[0], zone);
    // The same query into a buffer of Ref handles, now with spare room: two are written and the
    // other two slots are left over.
    std::array<Ref<Collider>, 4> refs;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 0, 4), 2.0f, refs, Physics::AllLayers, QTI::Collide), 2);
    EXPECT_EQ(refs[1].Get(), nearBox);
    std::array<Collider*, 0> none{};
    // An empty buffer is a valid request that returns 0, although colliders are in reach.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0, 0, 4), 2.0f, none), 0);
}

struct OverlapCase {
    const char* name;
    int mask;
    QTI triggers;
    std::vector<std::string> expected;  // in registration order
};

// Runs on the QueryTest scene. Whole name lists are compared, so a change in result order fails
// these tests as much as a missing collider does.
class OverlapKinds : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

// Sphere, box and capsule overlaps around z = 4 touch the zone (z <= 3.5) and the near box (z >= 4.5).
TEST_P(OverlapKinds, EachOverlapFindsTheExpectedColliders) {
    const OverlapCase& c = GetParam();
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* col : found) out.push_back(col->gameObject()->name());
        return out;
    };
    // The sphere reaches from 3.3 to 4.7, which is 0.2 into both the zone (up to 3.5) and the near
    // box (from 4.5).
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 4), 0.7f, c.mask, c.triggers)), c.expected) << "sphere";
    // The box is given by half extents: 0.7 along z reaches 3.3 to 4.7. Read as a full size it
    // would reach 3.65 to 4.35 and touch neither collider.
    EXPECT_EQ(names(Physics::OverlapBox(Vector3(0, 0, 4), Vector3(0.3f, 0.3f, 0.7f), Quaternion::identity, c.mask,
                                        c.triggers)),
              c.expected)
        << "box";
    // The two points are the centres of the capsule's end caps, so the radius adds to both ends:
    // 3.8 - 0.4 = 3.4 and 4.2 + 0.4 = 4.6.
    EXPECT_EQ(names(Physics::OverlapCapsule(Vector3(0, 0, 3.8f), Vector3(0, 0, 4.2f), 0.4f, c.mask, c.triggers)),
              c.expected)
        << "capsule";
    // The Check forms must agree with whether the matching Overlap list is empty, given the same
    // shape, mask and trigger choice.
    const bool any = !c.expected.empty();
    EXPECT_EQ(Physics::CheckSphere(Vector3(0, 0, 4), 0.7f, c.mask, c.triggers), any);
    EXPECT_EQ(Physics::CheckBox(Vector3(0, 0, 4), Vector3(0.3f, 0.3f, 0.7f), Quaternion::identity, c.mask, c.triggers),
              any);
    EXPECT_EQ(Physics::CheckCapsule(Vector3(0, 0, 3.8f), Vector3(0, 0, 4.2f), 0.4f, c.mask, c.triggers), any);
}

// In the last row both candidates drop out for different reasons: the near box by its layer and
// the zone by being a trigger.
INSTANTIATE_TEST_SUITE_P(MasksAndTriggers, OverlapKinds,
                         ::testing::Values(OverlapCase{"everything", Physics::AllLayers, QTI::Collide, {"Zone", "Near"}},
                                           OverlapCase{"no triggers", Physics::AllLayers, QTI::Ignore, {"Near"}},
                                           OverlapCase{"near masked out", kAllButNear, QTI::Collide, {"Zone"}},
                                           OverlapCase{"nothing", kAllButNear, QTI::Ignore, {}}),
                         [](const ::testing::TestParamInfo<OverlapCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The far box has its corner edge at x = y = 2 and its front at z = 9.5. From (2.4, 2.4, 9.4) the
// nearest point is (2, 2, 9.5), about 0.57 away and beyond the radius of 0.5. From (1.9, 1.9, 9.4)
// the front face is just 0.1 away.
TEST_F(QueryTest, OverlapIsExactNotBoundingBox) {
    // A sphere whose bounding box overlaps the corner of the far box but whose surface does not.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(2.4f, 2.4f, 9.4f), 0.5f, Physics::AllLayers));
    EXPECT_TRUE(Physics::CheckSphere(Vector3(1.9f, 1.9f, 9.4f), 0.5f, Physics::AllLayers));
}

TEST_F(QueryTest, ShapeCastsSkipWhatTheyStartInButTheAllFormsReportIt) {
    RaycastHit hit;
    // The sphere starts inside the near box, which the single cast passes over. It then travels
    // until its surface meets the far box: 9.5 - 5 - 0.3 = 4.2.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 5), 0.3f, Vector3::forward, hit, 100.0f, Physics::AllLayers,
                                    QTI::Ignore));
    EXPECT_EQ(hit.collider(), farBox);
    EXPECT_NEAR(hit.distance(), 4.2f, 0.01f);

    auto all = Physics::SphereCastAll(Vector3(0, 0, 5), 0.3f, Vector3::forward, 100.0f, Physics::AllLayers,
                                      QTI::Ignore);
    // The collider overlapped at the start comes first, with distance 0, a zero point and a normal
    // against the cast direction. That point is a fixed value and not a place on the box, so a
    // caller should look at the distance before using it.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider(), nearBox);
    EXPECT_EQ(all[0].distance(), 0.0f);
    EXPECT_EQ(all[0].point(), Vector3::zero);
    EXPECT_NEAR(all[0].normal().z, -1.0f, 1e-5f);
    EXPECT_EQ(all[1].collider(), farBox);
}

TEST_F(QueryTest, SphereCastHitPointIsOnTheSurface) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0), 0.5f, Vector3::forward, hit, 100.0f, Physics::AllLayers,
                                    QTI::Ignore));
    EXPECT_EQ(hit.collider(), nearBox);
    // Distance is how far the sphere's centre travels, 4.5 - 0.5 = 4.0, while the point lies on
    // the box at z = 4.5. Origin plus direction times distance therefore gives the centre and not
    // the touching point.
    EXPECT_NEAR(hit.distance(), 4.0f, 0.01f);
    EXPECT_NEAR(hit.point().z, 4.5f, 0.01f);
    EXPECT_NEAR(hit.normal().z, -1.0f, 0.01f);
}

TEST_F(QueryTest, CompoundChildIsTheColliderThatWasHit) {
    // One body with two child colliders, at world x = 9 and x = 11. Neither the root nor a mesh of
    // the whole is expected back from a query, but the child that was touched.
    GameObject* car = CreateObject("Car");
    car->transform()->SetPosition(Vector3(10, 0, 0));
    auto* body = car->AddComponent<RigidBody>();
    body->SetUseGravity(false);
    GameObject* left = CreateObject("Left", car);
    left->transform()->SetLocalPosition(Vector3(-1, 0, 0));
    left->AddComponent<BoxCollider>();
    GameObject* right = CreateObject("Right", car);
    right->transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto* rightBox = right->AddComponent<SphereCollider>();

    RaycastHit hit;
    // Comes down over the right child, a sphere of the default radius 0.5, which puts the hit at y
    // = 0.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(11, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider(), rightBox);
    EXPECT_EQ(hit.rigidbody(), body);
    // The collider names the child, but the transform is that of the body's object. Code that
    // needs the child's transform must take it from the collider.
    EXPECT_EQ(hit.transform(), car->transform());
    EXPECT_NEAR(hit.point().y, 0.5f, 1e-3f);

    // Reaches x = 8.8 to 9.2, well away from the right child, which starts at 10.5. The body is
    // found through the child's attachedRigidbody.
    std::vector<Collider*> touching = Physics::OverlapSphere(Vector3(9, 0, 0), 0.2f);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0]->gameObject(), left);
    EXPECT_EQ(touching[0]->attachedRigidbody(), body);
}

TEST_F(QueryTest, QueriesSeeCollidersMovedByGameCodeAfterSync) {
    // Lifts the box to y = 9.5 to 10.5, clear of the ray. No step or frame runs here, so the sync
    // alone has to bring the new pose to the query.
    nearBox->transform()->SetPosition(Vector3(0, 10, 5));
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), farBox);
    nearBox->transform()->SetPosition(Vector3(0, 0, 5));
    // The other way a move gets through: a physics step picks up the changed transform without an
    // explicit sync.
    Step();
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), nearBox);
}

TEST_F(QueryTest, TheFirstQueryOfAFrameSeesMovesFromEarlierFrames) {
    RaycastHit hit;
    // Uses up this frame's first query before the move, so the later result must come from the new
    // frame and not from this one.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    nearBox->transform()->SetPosition(Vector3(0, 10, 5));
    Frame(0.001);  // a frame too short for a physics step
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), farBox);
    // Within one frame, later moves wait for the next frame (or an explicit sync) unless asked for.
    nearBox->transform()->SetPosition(Vector3(0, 0, 5));
    // The far box is still the answer although the near one is back on the ray: this frame's first
    // query has already run, and the move is pending.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), farBox);
    // With automatic sync on, the next query takes in the pending move, in the same frame and
    // without a step.
    Physics::SetAutoSyncTransforms(true);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), nearBox);
}

TEST_F(QueryTest, DisabledAndNewCollidersAreSeenAtOnce) {
    // Enabling, disabling and adding differ from moving a transform: no sync, step or frame is
    // needed before the next query.
    nearBox->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), farBox);
    // Spans z = 1 to 2, in front of the other boxes and clear of the ray's origin, since a ray
    // starting inside it would not report it.
    BoxCollider* added = StaticBox("Added", Vector3(0, 0, 1.5f), Vector3(1, 1, 1));
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, Physics::AllLayers, QTI::Ignore));
    EXPECT_EQ(hit.collider(), added);
}

TEST_F(QueryTest, LayerChangeOfAnObjectTakesEffectAtTheNextStep) {
    // Moves the object to layer 0, which kAllButNear lets through. The step that follows is what
    // carries the new layer to the queries.
    nearBox->gameObject()->SetLayer(0);
    Step();
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, 100.0f, kAllButNear, QTI::Ignore));
    RaycastHit hit;
    // Repeated to learn which collider it was, since the far box alone would also make the bool
    // form true.
    Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100.0f, kAllButNear, QTI::Ignore);
    EXPECT_EQ(hit.collider(), nearBox);
}

TEST_F(QueryTest, TriangleMeshIsHitOnItsFrontFaceWithTheTriangle) {
    // Two triangles making a 4 x 4 floor at y = 2, facing up.
    auto mesh = CollisionMesh::Create({{-2, 2, -2}, {2, 2, -2}, {2, 2, 2}, {-2, 2, 2}}, {0, 2, 1, 0, 3, 2}, "Floor");
    GameObject* go = CreateObject("MeshFloor");
    go->transform()->SetPosition(Vector3(20, 0, 0));
    go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    RaycastHit hit;
    // In the mesh's own space this is x = 1, z = 1, on the diagonal that the two triangles share.
    // Either one may be reported, so the index is only required to be a valid one and not a
    // particular number.
    ASSERT_TRUE(Physics::Raycast(Vector3(21, 5, 1), Vector3::down, hit));
    EXPECT_NEAR(hit.point().y, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal().y, 1.0f, 1e-4f);
    EXPECT_GE(hit.triangleIndex(), 0);
    // From below, the back face is not hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(21, 0, 1), Vector3::up, 10.0f));
}

// Every triangle tried in world space: the nearest front face (wound counter-clockwise seen from the ray).
bool BruteForceRay(const Transform& t, const std::vector<Vector3>& v, const std::vector<std::int32_t>& idx,
                   const Ray& ray, float length, float& best, int& triangle) {
    // The length limit is the first distance to beat, so a triangle beyond it drops out by the
    // same test as one behind a nearer hit. With no hit, best stays at length and triangle at -1.
    best = length;
    triangle = -1;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        // The vertices are moved to world space rather than the ray to mesh space, so under a
        // scale the distances stay in world units and need no conversion.
        const Vector3 a = t.TransformPoint(v[static_cast<std::size_t>(idx[i])]);
        const Vector3 e1 = t.TransformPoint(v[static_cast<std::size_t>(idx[i + 1])]) - a;
        const Vector3 e2 = t.TransformPoint(v[static_cast<std::size_t>(idx[i + 2])]) - a;
        const Vector3 d = ray.direction();
        // Skips triangles seen from behind or edge on. It also keeps the divisions below valid:
        // det equals the negative of this dot product, so past this line it is above zero.
        if (Vector3::Dot(d, Vector3::Cross(e1, e2)) >= 0.0f) continue;
        const Vector3 p = Vector3::Cross(d, e2);
        const float det = Vector3::Dot(e1, p);
        const Vector3 s = ray.origin() - a;
        // u and w are the hit's weights along e1 and e2. The point is inside the triangle when
        // neither is negative and their sum is at most 1.
        const float u = Vector3::Dot(s, p) / det;
        const Vector3 q = Vector3::Cross(s, e1);
        const float w = Vector3::Dot(d, q) / det;
        const float dist = Vector3::Dot(e2, q) / det;
        // On equal distances the earlier triangle stays, because a tie does not count as nearer.
        if (u < 0 || w < 0 || u + w > 1 || dist < 0 || dist >= best) continue;
        best = dist;
        // Three indices make a triangle, so index position 6 is triangle 2. This is the numbering
        // that triangleIndex is compared with.
        triangle = static_cast<int>(i / 3);
    }
    return triangle >= 0;
}

// Rays answer static meshes from a grid of their own rather than Bullet's tree: it must find what trying every
// triangle finds, also for a turned and scaled mesh, through the world query and the collider's own.
TEST_F(QueryTest, MeshGridRaysAgreeWithBulletsTree) {
    // A fixed seed gives the same shards and rays on each run, so a failing "ray 17" can be
    // repeated.
    Rng rng(99);
    std::vector<Vector3> v;
    std::vector<std::int32_t> idx;
    // Builds 400 loose triangles that share no vertices: triangle i uses vertices 3i to 3i + 2.
    // They overlap and face in random directions, so rays meet back faces and near misses as well
    // as clean hits.
    for (int i = 0; i < 400; ++i) {
        const Vector3 c(rng.Range(-20.0f, 20.0f), rng.Range(0.0f, 10.0f), rng.Range(-20.0f, 20.0f));
        const auto base = static_cast<std::int32_t>(v.size());
        for (int k = 0; k < 3; ++k)
            v.push_back(c + Vector3(rng.Range(-3.0f, 3.0f), rng.Range(-3.0f, 3.0f), rng.Range(-3.0f, 3.0f)));
        idx.insert(idx.end(), {base, base + 1, base + 2});
    }
    auto mesh = CollisionMesh::Create(v, idx, "Shards");
    GameObject* go = CreateObject("Shards");
    go->transform()->SetPosition(Vector3(100, 0, 0));
    // A turn with uneven scale shows mistakes in bringing distances and normals back to world
    // space that a plain placement would hide. The scale factors are positive, which keeps the
    // winding, and with it the front faces, as built.
    go->transform()->SetRotation(Quaternion::Euler(10, 30, 5));
    go->transform()->SetLocalScale(Vector3(1.5f, 0.8f, 1.2f));
    auto* collider = go->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 origin(100.0f + rng.Range(-40.0f, 40.0f), rng.Range(-5.0f, 20.0f), rng.Range(-40.0f, 40.0f));
        const Vector3 target(100.0f + rng.Range(-10.0f, 10.0f), rng.Range(0.0f, 8.0f), rng.Range(-10.0f, 10.0f));
        // The direction is as long as the way to the target, so the results also depend on Ray and
        // the queries agreeing on unit length for distances.
        const Ray ray(origin, target - origin);
        RaycastHit world, own;
        float expected = 0.0f;
        int triangle = -1;
        const bool truth = BruteForceRay(*go->transform(), v, idx, ray, 200.0f, expected, triangle);
        const bool viaWorld = Physics::Raycast(ray, world, 200.0f, Physics::AllLayers, QTI::Ignore);
        const bool viaCollider = collider->Raycast(ray, own, 200.0f);
        // Compared in both directions: a ray that finds something where the full search finds
        // nothing fails too. It asserts because the checks below read the hits.
        ASSERT_EQ(viaWorld, truth) << "ray " << i;
        ASSERT_EQ(viaCollider, truth) << "ray " << i;
        if (!truth) continue;
        ++hits;
        EXPECT_EQ(world.collider(), collider);
        EXPECT_NEAR(world.distance(), expected, 2e-3f) << "ray " << i;
        EXPECT_NEAR(own.distance(), expected, 2e-3f) << "ray " << i;
        EXPECT_EQ(world.triangleIndex(), triangle) << "ray " << i;
        const auto tri = static_cast<std::size_t>(triangle);
        const Vector3 a = go->transform()->TransformPoint(v[static_cast<std::size_t>(idx[3 * tri])]);
        const Vector3 b = go->transform()->TransformPoint(v[static_cast<std::size_t>(idx[3 * tri + 1])]);
        const Vector3 c = go->transform()->TransformPoint(v[static_cast<std::size_t>(idx[3 * tri + 2])]);
        // The expected normal comes from the winding of the world-space corners. A dot product of
        // 1 asks for the same direction, so a flipped normal, at -1, fails.
        EXPECT_NEAR(Vector3::Dot(world.normal(), Vector3::Cross(b - a, c - a).normalized()), 1.0f, 1e-4f) << "ray " << i;
    }
    // Rays that miss skip the detailed checks, so this makes sure that enough of the 300 got that
    // far.
    EXPECT_GT(hits, 100);
}

// A city block's worth of static boxes arriving at once (the broadphase tree is rebuilt after such a batch,
// and again once Bullet has filed them as fixed): rays find every box at once and after the first steps, and
// a ball dropped on one lands on it.
TEST_F(QueryTest, ManyStaticCollidersAddedAtOnceStayFoundAndSolid) {
    // top is the point a ray from above should hit: on the box's top face, a little off its
    // centre.
    struct Placed {
        BoxCollider* box;
        Vector3 top;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 30; ++j) {
            const float height = 1.0f + static_cast<float>((i + j) % 5);
            // Blocks are 2 m wide and 3 m apart, leaving 1 m gaps, and half the height as centre
            // puts their bottoms at y = 0. The offset of (0.3, -0.4) is 0.5 m from the centre
            // line, so rays pass beside the ball of radius 0.4 that is dropped later over one
            // block.
            const Vector3 at(100.0f + 3.0f * static_cast<float>(i), height * 0.5f, 100.0f + 3.0f * static_cast<float>(j));
            placed.push_back({StaticBox("Block", at, Vector3(2, height, 2)), at + Vector3(0.3f, height * 0.5f, -0.4f)});
        }
    }
    auto allFound = [&](const char* when) {
        int wrong = 0;
        for (const Placed& p : placed) {
            RaycastHit hit;
            const bool found = Physics::Raycast(p.top + Vector3(0, 10, 0), Vector3::down, hit, 50.0f);
            // Counts failures so that 900 rays give one message per pass. The right collider at
            // the right height is required, since many blocks are equally tall.
            wrong += found && hit.collider() == p.box && std::abs(hit.point().y - p.top.y) < 1e-4f ? 0 : 1;
        }
        EXPECT_EQ(wrong, 0) << when;
    };
    // No step has run since the boxes were added, so this pass covers the state straight after the
    // batch.
    allFound("at once");
    RigidBody* ball = Ball("Ball", Vector3(130, 10, 130), 0.4f);
    // A few steps, enough for the simulation to process the new boxes while the ball is still in
    // the air.
    Step(5);
    allFound("after the first steps");
    RunFor(3.0);
    // The box at (130, 130) is 1 + (10 + 10) % 5 = 1 m tall.
    EXPECT_NEAR(ball->position().y, 1.4f, 0.05f);
    // The ball fell straight and rests centred on the block: had it slipped into a gap, its x or
    // its height of 1 + 0.4 would be off.
    EXPECT_NEAR(ball->position().x, 130.0f, 0.05f);
}

TEST_F(QueryTest, BadInputIsRefusedWithAnErrorAndFindsNothing) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    RaycastHit hit;
    // Five requests with a NaN or an infinity in a position, a direction, a radius or a rotation.
    // Each has to report failure or an empty list, and together they have to log at least five
    // errors, in either wording.
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0, 0), Vector3::forward, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, inf, 1), hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, nan, Vector3::forward, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, nan, 4), 1.0f).empty());
    EXPECT_FALSE(Physics::CheckBox(Vector3(0, 0, 4), Vector3::one, Quaternion(nan, 0, 0, 1)));
    EXPECT_GE(log.Count("not finite", LogLevel::Error) + log.Count("NaN", LogLevel::Error), 5);
    // Degenerate but valid requests find nothing without an error.
    log.Clear();
    // A zero direction points nowhere and a negative length covers nothing. These are treated as a
    // plain miss, unlike numbers that are not finite.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, -1.0f));
    EXPECT_EQ(log.Count("", LogLevel::Error), 0);
    // An infinite distance is fine: the ray runs as far as the world goes.
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, inf, Physics::AllLayers, QTI::Ignore));
}

TEST_F(QueryTest, ColliderRaycastSeesOnlyThatCollider) {
    RaycastHit hit;
    // The zone and the near box stand in the way at 2.5 and 4.5 but do not block this ray, since
    // the query is asked of the far box alone.
    EXPECT_TRUE(farBox->Raycast(Ray(Vector3::zero, Vector3::forward), hit, 100.0f));
    EXPECT_EQ(hit.collider(), farBox);
    EXPECT_NEAR(hit.distance(), 9.5f, 1e-3f);
    // The length limit holds here too: 9.0 ends before the front face at 9.5.
    EXPECT_FALSE(farBox->Raycast(Ray(Vector3::zero, Vector3::forward), hit, 9.0f));
}

}  // namespace
}  // namespace Engine::Testing
