// Colliders: bounds and closest points, shapes changed at run time, zero sizes and bad meshes, surfaces.
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <cmath>
#include <limits>

namespace Engine::Testing {
namespace {

using ColliderTest = PhysicsTest;

// The bounds are read straight after the setters with no step between, so they must be up to date
// at once. In x the centre is 1 + 0.5 * 2 = 2 and the half size 1 * 2 / 2 = 1.
TEST_F(ColliderTest, BoundsFollowShapeCentreAndScale) {
    GameObject* go = CreateObject("Box");
    go->transform()->SetPosition(Vector3(1, 2, 3));
    go->transform()->SetLocalScale(Vector3(2, 1, 1));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(Vector3(1, 2, 3));
    box->SetCenter(Vector3(0.5f, 0, 0));
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center().x, 2.0f, 1e-4f);  // centre scaled with the object
    EXPECT_NEAR(b.extents().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents().y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents().z, 1.5f, 1e-4f);

    auto* sphere = CreateObject("Sphere")->AddComponent<SphereCollider>();
    sphere->transform()->SetLocalScale(Vector3(1, 3, 2));
    sphere->SetRadius(0.5f);
    // 0.5 * 3 = 1.5, and it shows in x although x itself has scale 1, because a sphere stays
    // round.
    EXPECT_NEAR(sphere->bounds().extents().x, 1.5f, 1e-4f);  // the largest axis scales the radius
}

// One query point and the point expected back. The x of the query also decides which shape is
// asked.
struct ClosestCase {
    const char* name;
    Vector3 query;
    Vector3 expected;
};

class ClosestPoints : public ColliderTest, public ::testing::WithParamInterface<ClosestCase> {};

// A 2 x 2 x 2 box at the origin turned 45 degrees about Y, a sphere of radius 1 at x = 10, a Y capsule
// (radius 0.5, height 3) at x = 20.
TEST_P(ClosestPoints, NearestPointOfEachShape) {
    auto* box = StaticBox("Box", Vector3::zero, Vector3(2, 2, 2));
    // Turned after it was created, so ClosestPoint must follow the later rotation.
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    auto* sphere = StaticSphere("Sphere", Vector3(10, 0, 0), 1.0f);
    GameObject* capsuleObject = CreateObject("Capsule");
    capsuleObject->transform()->SetPosition(Vector3(20, 0, 0));
    auto* capsule = capsuleObject->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    const ClosestCase& c = GetParam();
    // Picks the shape by the query's x: 4 goes to the box at 0, 10 to the sphere at 10, 23 to the
    // capsule at 20. A new case must keep to these ranges. The casts give the three branches one
    // common type.
    Collider* target = c.query.x < 5 ? static_cast<Collider*>(box)
                       : c.query.x < 15 ? static_cast<Collider*>(sphere)
                                        : static_cast<Collider*>(capsule);
    const Vector3 p = target->ClosestPoint(c.query);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.name;
    EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << c.name;
}

// The turned box has its edge at sqrt(2) on the x axis. The capsule's core runs 1 m each way (3 /
// 2 - 0.5), so a query at height 0.5 meets its straight side at 20.5, and one from above meets the
// cap at 1.5. A point inside a shape comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosestPoints,
    ::testing::Values(ClosestCase{"box edge along x", Vector3(4, 0, 0), Vector3(std::sqrt(2.0f), 0, 0)},
                      ClosestCase{"box face above", Vector3(0, 3, 0), Vector3(0, 1, 0)},
                      ClosestCase{"inside the box", Vector3(0.2f, 0.1f, 0), Vector3(0.2f, 0.1f, 0)},
                      ClosestCase{"sphere", Vector3(10, 5, 0), Vector3(10, 1, 0)},
                      ClosestCase{"capsule side", Vector3(23, 0.5f, 0), Vector3(20.5f, 0.5f, 0)},
                      ClosestCase{"capsule cap", Vector3(20, 9, 0), Vector3(20, 1.5f, 0)}),
    [](const ::testing::TestParamInfo<ClosestCase>& info) {
        // Test names may hold just letters, digits and underscores, so "box edge along x" becomes
        // "box_edge_along_x". The cast to unsigned char is needed because isalnum is undefined for
        // negative values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(ColliderTest, ClosestPointOnBoundsUsesTheWorldBox) {
    auto* box = StaticBox("Box", Vector3::zero, Vector3(2, 2, 2));
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    const Vector3 p = box->ClosestPointOnBounds(Vector3(4, 0, 0));
    // Turned by 45 degrees, the box reaches sqrt(2), about 1.414, along x, and so do its world
    // bounds.
    EXPECT_NEAR(p.x, std::sqrt(2.0f), 1e-3f);
    // A point within the bounds is returned as it is.
    EXPECT_EQ(box->ClosestPointOnBounds(Vector3(0.1f, 0, 0)), Vector3(0.1f, 0, 0));
}

TEST_F(ColliderTest, SizeAndCentreChangedAtRunTimeReshapeTheCollider) {
    Ground();
    RigidBody* rb = Crate("Grower", Vector3(0, 0.5f, 0), Vector3(1, 1, 1));
    auto* box = rb->GetComponent<BoxCollider>();
    RunFor(1.0);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.02f);
    // The box now reaches 1 m into the ground, and the contact has to push the body up until its
    // centre is at half the new height, 1.5.
    box->SetSize(Vector3(1, 3, 1));
    RunFor(1.0);
    EXPECT_NEAR(rb->transform()->position().y, 1.5f, 0.05f);
    // The shape moves up by 1 relative to the body, so its underside is at 1 - 1.5 = -0.5 and the
    // body sinks to 0.5. A resting body must notice the change for this to happen.
    box->SetCenter(Vector3(0, 1, 0));
    RunFor(1.0);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(ColliderTest, CapsuleAxisCanBeSwitchedAtRunTime) {
    GameObject* go = CreateObject("Capsule");
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    // The height includes the caps, so the half extent along the capsule's axis is 4 / 2 = 2 and
    // across it the radius, 0.5.
    EXPECT_NEAR(capsule->bounds().extents().y, 2.0f, 1e-4f);
    capsule->SetDirection(0);
    EXPECT_NEAR(capsule->bounds().extents().x, 2.0f, 1e-4f);
    EXPECT_NEAR(capsule->bounds().extents().y, 0.5f, 1e-4f);
    capsule->SetDirection(2);
    EXPECT_NEAR(capsule->bounds().extents().z, 2.0f, 1e-4f);
    LogCapture log;
    // Axes are numbered 0 to 2. A value outside that is logged and the old axis stays, which the
    // two rays below confirm.
    capsule->SetDirection(3);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_TRUE(log.Contains("direction 3", LogLevel::Error));
    // The tip lies at z = 2, 3 m from the ray's start: a length of 2.9 stops short of it and 3.1
    // reaches it.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 5), Vector3::back, 2.9f));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 5), Vector3::back, 3.1f));
}

TEST_F(ColliderTest, ZeroSizeShapeIsKeptOutOfTheWorldWithAnErrorUntilItGrows) {
    LogCapture log;
    GameObject* go = CreateObject("Folding");
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(Vector3::zero);
    // The query must find nothing, and must not add a second error for the same zero size.
    EXPECT_FALSE(Physics::CheckSphere(Vector3::zero, 0.1f));
    EXPECT_EQ(log.Count("zero size", LogLevel::Error), 1);
    // Growing step by step (as a transforming collider does) logs nothing more.
    for (int i = 1; i <= 5; ++i) {
        // Grows from 0.2 to 1 in five steps; the first is enough to bring the shape into the
        // world.
        box->SetSize(Vector3::one * (0.2f * static_cast<float>(i)));
        Step();
    }
    // Shows that the box came back by itself, without being disabled or added again.
    EXPECT_TRUE(Physics::CheckSphere(Vector3::zero, 0.1f));
    EXPECT_EQ(log.Count("zero size", LogLevel::Error), 1);
    auto* sphere = CreateObject("Dot")->AddComponent<SphereCollider>();
    sphere->SetRadius(0.0f);
    Step();
    EXPECT_EQ(log.Count("zero radius", LogLevel::Error), 1);
    // Non-finite sizes are refused outright.
    box->SetSize(Vector3(std::numeric_limits<float>::quiet_NaN(), 1, 1));
    // The refused call leaves the size from the last growing step, 0.2 * 5 = 1.
    EXPECT_EQ(box->size(), Vector3::one);
    EXPECT_TRUE(log.Contains("size must be finite", LogLevel::Error));
}

// A faulty mesh and a part of the error text it must cause. The text tells the faults apart, so a
// mesh refused for the wrong reason fails the test.
struct BadMesh {
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> indices;
    const char* message;
};

// Needs no physics world, as the meshes are checked when they are created.
class BadMeshes : public ::testing::TestWithParam<BadMesh> {};

TEST_P(BadMeshes, AreRefusedWithAClearError) {
    const BadMesh& m = GetParam();
    try {
        CollisionMesh::Create(m.vertices, m.indices, "Test");
        // Reached if Create doesn't throw. FAIL returns from the test instead of throwing, so the
        // handler below doesn't see it.
        FAIL() << m.name << " was accepted";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(m.message), std::string::npos) << e.what();
        // The name given to Create must be in the message too, so that an error can be traced to
        // its mesh.
        EXPECT_NE(std::string(e.what()).find("Test"), std::string::npos) << e.what();
    }
}

// Each case has one fault. In the last one the first triangle has its three points on a line and
// the second uses vertex 0 twice, so no usable triangle is left and the mesh is refused as a
// whole.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadMeshes,
    ::testing::Values(BadMesh{"empty", {{0, 0, 0}}, {}, "no triangles"},
                      BadMesh{"ragged", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}, "not a whole number"},
                      BadMesh{"out of range", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}, "uses vertex 3"},
                      BadMesh{"negative index", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, -1, 2}, "uses vertex -1"},
                      BadMesh{"nan vertex", {{0, 0, 0}, {1, 0, std::numeric_limits<float>::quiet_NaN()}, {0, 1, 0}},
                              {0, 1, 2}, "vertex 1 is not finite"},
                      BadMesh{"all degenerate", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2, 0, 0, 1}, "degenerate"}),
    [](const ::testing::TestParamInfo<BadMesh>& info) {
        // Same rule for test names as above: "out of range" becomes "out_of_range".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CollisionMeshTest, DegenerateTrianglesAreDroppedAndCounted) {
    // The second triangle joins x = 0, 1 and 2 on one line, so it has no area.
    auto mesh = CollisionMesh::Create({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}}, {0, 2, 1, 0, 1, 3});
    EXPECT_EQ(mesh->triangleCount(), 1u);
    EXPECT_EQ(mesh->droppedTriangles(), 1u);
    // Vertex 3 at x = 2 belongs to the dropped triangle alone, so the bounds end at x = 1: they
    // cover the triangles kept, not all vertices passed in.
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 0, 1));
}

TEST_F(ColliderTest, ConvexMeshOnABodyCollidesAsItsHull) {
    Ground();
    // A unit cube as 12 triangles, plus an interior point the hull drops.
    std::vector<Vector3> v = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                              {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},
                              {0, 0, 0}};
    // Twelve triangles make the cube's faces. The last one, 8, 0, 1, runs to the centre point, so
    // that point is in use and it is the hull that has to leave it out.
    std::vector<std::int32_t> i = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                   3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5, 8, 0, 1};
    auto mesh = CollisionMesh::Create(v, i, "Cube");
    GameObject* go = CreateObject("MeshCrate");
    go->transform()->SetPosition(Vector3(0, 3, 0));
    auto* collider = go->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->SetConvex(true);
    auto* rb = go->AddComponent<RigidBody>();
    RunFor(2.0);
    // The hull's half height is 0.5, so a crate resting flat on the ground has its centre there.
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(ColliderTest, BouncinessAndItsCombineRule) {
    auto bouncy = PhysicMaterial::Create("Bouncy");
    bouncy->SetBounciness(1.0f);
    auto dead = PhysicMaterial::Create("Dead");
    dead->SetBounciness(0.0f);
    // Against the bouncy floor this rule gives min(1, 0) = 0, where an average would give 0.5 and
    // the ball would still bounce.
    dead->SetBounceCombine(PhysicMaterialCombine::Minimum);

    BoxCollider* floor = Ground();
    floor->SetSharedMaterial(bouncy);
    RigidBody* high = Ball("Bouncer", Vector3(0, 3, 0));
    high->GetComponent<Collider>()->SetSharedMaterial(bouncy);
    RigidBody* flat = Ball("Flat", Vector3(3, 3, 0));
    flat->GetComponent<Collider>()->SetSharedMaterial(dead);  // Minimum beats Average
    // Passes over the first fall, so that top isn't simply the starting height of 3. The fall of
    // 2.5 m takes about 0.7 s under normal gravity, and the rebound peaks within the 60 steps
    // measured next.
    RunFor(1.2);
    float top = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        top = std::max(top, high->transform()->position().y);
    }
    EXPECT_GT(top, 1.5f);  // comes back up most of the way
    // Still at rest height after the same time, with next to no vertical speed, so it didn't
    // bounce.
    EXPECT_NEAR(flat->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(flat->velocity().y, 0.0f, 0.1f);
}

TEST_F(ColliderTest, FrictionDecidesWhetherABoxSlidesDownASlope) {
    GameObject* slope = CreateObject("Slope");
    // A box holds on a slope when friction is above the tangent of the angle, about 0.36 for 20
    // degrees. Friction 1 is well over that and 0 is under it.
    slope->transform()->SetRotation(Quaternion::Euler(20, 0, 0));
    slope->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 40));
    auto grippy = PhysicMaterial::Create("Grippy");
    grippy->SetDynamicFriction(1.0f);
    grippy->SetStaticFriction(1.0f);
    auto ice = PhysicMaterial::Create("Ice");
    ice->SetDynamicFriction(0.0f);
    ice->SetStaticFriction(0.0f);
    // With Minimum the pair's friction is 0 whatever the slope has; an average with the slope
    // would leave some grip.
    ice->SetFrictionCombine(PhysicMaterialCombine::Minimum);
    const Quaternion tilt = Quaternion::Euler(20, 0, 0);
    // Flat slabs, so they slide rather than tip over.
    RigidBody* stuck = Crate("Stuck", tilt * Vector3(-3, 0.7f, 0), Vector3(2, 0.4f, 2));
    stuck->transform()->SetRotation(tilt);
    stuck->GetComponent<Collider>()->SetSharedMaterial(grippy);
    RigidBody* sliding = Crate("Sliding", tilt * Vector3(3, 0.7f, 0), Vector3(2, 0.4f, 2));
    sliding->transform()->SetRotation(tilt);
    sliding->GetComponent<Collider>()->SetSharedMaterial(ice);
    RunFor(1.5);
    EXPECT_LT(stuck->velocity().magnitude(), 0.05f);
    // Without friction it gains about 9.81 * sin(20) = 3.4 m/s each second, so some 5 m/s after
    // 1.5 s.
    EXPECT_GT(sliding->velocity().magnitude(), 3.0f);
    // A material changed in place reaches the colliders using it.
    ice->SetDynamicFriction(1.0f);
    ice->SetStaticFriction(1.0f);
    // Maximum keeps the pair's friction at 1 or more even if the slope has less, which is enough
    // to stop the slab within the next two seconds.
    ice->SetFrictionCombine(PhysicMaterialCombine::Maximum);
    RunFor(2.0);
    EXPECT_LT(sliding->velocity().magnitude(), 0.05f);
}

TEST_F(ColliderTest, MaterialInstanceIsTheCollidersOwn) {
    auto shared = PhysicMaterial::Create("Shared");
    auto* a = CreateObject("A")->AddComponent<BoxCollider>();
    auto* b = CreateObject("B")->AddComponent<BoxCollider>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() gives this collider a copy of its own, so the change doesn't reach the
    // shared material or b.
    a->material()->SetBounciness(0.5f);
    EXPECT_EQ(shared->bounciness(), 0.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_NE(a->sharedMaterial(), shared);
    // A second call returns the same copy, not a fresh one from the shared material, or the 0.5
    // would be lost.
    EXPECT_EQ(a->material()->bounciness(), 0.5f);
    LogCapture log;
    // Bounciness above 1 and negative friction are both out of range, and each logs one error that
    // names the material.
    shared->SetBounciness(2.0f);
    shared->SetDynamicFriction(-1.0f);
    EXPECT_EQ(log.Count("PhysicMaterial \"Shared\"", LogLevel::Error), 2);
}

TEST(PhysicMaterialCombine, HigherRankedRuleWins) {
    using C = PhysicMaterialCombine;
    // The rules rank Average, Minimum, Multiply, Maximum from low to high, and the higher of the
    // two colliders' rules applies to both values: Minimum with Multiply gives 0.2 * 0.6 = 0.12,
    // not 0.2.
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Average, 0.6f, C::Average), 0.4f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Minimum, 0.6f, C::Average), 0.2f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Minimum, 0.6f, C::Multiply), 0.12f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, C::Maximum, 0.6f, C::Multiply), 0.6f);
}

TEST_F(ColliderTest, TriggerFlagToggledAtRunTime) {
    BoxCollider* floor = Ground();
    RigidBody* ball = Ball("Ball", Vector3(0, 1, 0));
    RunFor(1.0);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    // The ball is lying still on the floor here, so it must start to fall again when its support
    // turns into a trigger.
    floor->SetIsTrigger(true);
    RunFor(0.5);
    EXPECT_LT(ball->transform()->position().y, -0.3f);
}

TEST_F(ColliderTest, DisablingAChildColliderKeepsTheBodyGoing) {
    GameObject* root = CreateObject("Sled");
    auto* rb = root->AddComponent<RigidBody>();
    rb->SetUseGravity(false);
    GameObject* front = CreateObject("Front", root);
    front->transform()->SetLocalPosition(Vector3(0, 0, 1));
    auto* frontBox = front->AddComponent<BoxCollider>();
    GameObject* back = CreateObject("Back", root);
    back->transform()->SetLocalPosition(Vector3(0, 0, -1));
    back->AddComponent<BoxCollider>();
    // Two equal boxes at z = 1 and z = -1 balance at 0.
    EXPECT_NEAR(rb->centerOfMass().z, 0.0f, 1e-4f);
    rb->SetVelocity(Vector3(2, 0, 0));
    Step(5);
    // Takes half the body's shape away while it moves. The body must carry on with the same
    // velocity and not be started afresh.
    frontBox->SetEnabled(false);
    Step(5);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    // Ten steps of 0.02 s at 2 m/s make 0.4 m, which shows that no step was lost when the shape
    // changed.
    EXPECT_NEAR(rb->transform()->position().x, 0.4f, 1e-3f);
    // Just the back box counts now, so the centre of mass moves to it.
    EXPECT_NEAR(rb->centerOfMass().z, -1.0f, 1e-4f);
    // The points are taken from the body's present pose, as it has moved since the start. The
    // disabled box must be gone from queries and the other still there.
    EXPECT_FALSE(Physics::CheckSphere(rb->transform()->TransformPoint(Vector3(0, 0, 1)), 0.1f));
    EXPECT_TRUE(Physics::CheckSphere(rb->transform()->TransformPoint(Vector3(0, 0, -1)), 0.1f));
}

TEST_F(ColliderTest, MovingAColliderUnderAnotherBodyReattachesIt) {
    GameObject* a = CreateObject("A");
    auto* bodyA = a->AddComponent<RigidBody>();
    bodyA->SetUseGravity(false);
    GameObject* b = CreateObject("B");
    b->transform()->SetPosition(Vector3(5, 0, 0));
    auto* bodyB = b->AddComponent<RigidBody>();
    bodyB->SetUseGravity(false);
    GameObject* part = CreateObject("Part", a);
    auto* box = part->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), bodyA);
    // Passing false keeps the local position, so the part jumps to B at x = 5 instead of staying
    // in place. The attached body must change at once, without a step.
    part->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(box->attachedRigidbody(), bodyB);
    Object::Destroy(bodyB);
    // Destroy takes effect later, so a step is run before the result is checked.
    Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // Having lost its body, the collider stays in the world where it was and queries still find
    // it.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(5, 0, 0), 0.1f));
}

}  // namespace
}  // namespace Engine::Testing
