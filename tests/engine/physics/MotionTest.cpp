// How bodies move between and across steps: the pose drawn between steps (interpolation), continuous collision of
// bodies made of several colliders, and the solver iterations a body asks for.
#include "tests/engine/physics/PhysicsTestWorld.h"

#include "engine/physics/Joint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::Testing {
namespace {

// --- interpolation ----------------------------------------------------------------------------------------------

// Records what game code sees: the transform in FixedUpdate and in Update, and the body's own pose.
class PoseProbe : public Behaviour {
    ENGINE_COMPONENT(PoseProbe)
public:
    struct Seen {
        Vector3 drawn;    // transform in Update
        Vector3 stepped;  // rigidbody position in Update
        float ahead;      // how far the game clock is past the last step, in steps
    };
    std::vector<Seen> frames;
    std::vector<Vector3> steps;  // transform in FixedUpdate
    int fixedMismatches = 0;     // FixedUpdate transform != body pose

    void FixedUpdate() override {
        auto* rb = GetComponent<RigidBody>();
        steps.push_back(transform()->position());
        if ((transform()->position() - rb->position()).magnitude() > 1e-6f) ++fixedMismatches;
    }
    void Update() override {
        const float ahead = static_cast<float>((Time::timeAsDouble() - Time::fixedTimeAsDouble()) / Time::fixedDeltaTime());
        frames.push_back({transform()->position(), GetComponent<RigidBody>()->position(), ahead});
    }
};

class InterpolationTest : public PhysicsTest {
protected:
    // A body thrown sideways and falling freely, watched over frames of 13 ms (between the 20 ms steps).
    PoseProbe* Throw(RigidbodyInterpolation mode) {
        RigidBody* rb = Ball("Thrown", Vector3(0, 50, 0));
        rb->SetInterpolation(mode);
        rb->SetVelocity(Vector3(4, 0, 0));
        probe = rb->gameObject()->AddComponent<PoseProbe>();
        body = rb;
        return probe;
    }
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) Frame(0.013);
    }
    PoseProbe* probe = nullptr;
    RigidBody* body = nullptr;
};

TEST_F(InterpolationTest, DrawnPoseLiesBetweenTheLastTwoStepsWhilePhysicsKeepsTheStepped) {
    Throw(RigidbodyInterpolation::Interpolate);
    Watch(60);
    ASSERT_GT(probe->steps.size(), 30u);
    EXPECT_EQ(probe->fixedMismatches, 0);  // FixedUpdate and the simulation see the stepped pose
    int between = 0;
    for (std::size_t i = 5; i < probe->frames.size(); ++i) {
        const PoseProbe::Seen& f = probe->frames[i];
        // The pose a step before the stepped one: the body moves at its velocity over 20 ms.
        const Vector3 last = f.stepped;
        const Vector3 v = body->velocity();
        const Vector3 before = last - Vector3(4, 0, 0) * 0.02f;  // x moves steadily; y falls
        EXPECT_LE(f.drawn.x, last.x + 1e-4f) << "frame " << i;
        EXPECT_GE(f.drawn.x, before.x - 1e-4f) << "frame " << i;
        EXPECT_GE(f.drawn.y, last.y - 1e-4f) << "frame " << i;  // falling: the earlier pose is higher
        EXPECT_NEAR(f.drawn.x, before.x + (last.x - before.x) * f.ahead, 1e-3f) << "frame " << i;
        between += (f.drawn - last).magnitude() > 1e-3f ? 1 : 0;
        (void)v;
    }
    EXPECT_GT(between, 30);  // most frames fall between steps, not on one
}

TEST_F(InterpolationTest, ExtrapolationDrawsAheadAndNoneDrawsTheStep) {
    Throw(RigidbodyInterpolation::Extrapolate);
    Watch(40);
    for (std::size_t i = 5; i < probe->frames.size(); ++i) {
        const PoseProbe::Seen& f = probe->frames[i];
        EXPECT_NEAR(f.drawn.x, f.stepped.x + 4.0f * 0.02f * f.ahead, 1e-3f) << "frame " << i;
        EXPECT_LE(f.drawn.y, f.stepped.y + 1e-5f) << "frame " << i;
    }
    EXPECT_EQ(probe->fixedMismatches, 0);

    RigidBody* plain = Ball("Plain", Vector3(10, 50, 0));
    auto* plainProbe = plain->gameObject()->AddComponent<PoseProbe>();
    Watch(20);
    for (const PoseProbe::Seen& f : plainProbe->frames) EXPECT_EQ(f.drawn, f.stepped);
}

// Game code that moves the transform of an interpolated body in Update teleports it there, from the drawn pose it
// read: the body does not snap back, and what is drawn next starts from the new place.
TEST_F(InterpolationTest, MovingTheTransformInUpdateIsATeleport) {
    Throw(RigidbodyInterpolation::Interpolate);
    Watch(10);
    const Vector3 target(100, 10, 0);
    body->transform()->SetPosition(target);
    Watch(1);
    EXPECT_LT((body->transform()->position() - target).magnitude(), 0.2f);
    EXPECT_LT((body->position() - target).magnitude(), 0.2f);
    Watch(3);
    EXPECT_LT((body->transform()->position() - target).magnitude(), 0.5f);
    EXPECT_GT(body->transform()->position().x, target.x);  // still thrown sideways
}

// A turn written alone in Update, every frame (a character easing his pitch upright), keeps the body where it was
// stepped and flying on; only the rotation is the game's. A position written alone keeps the stepped rotation.
TEST_F(InterpolationTest, ATurnWrittenAloneEveryFrameLeavesTheBodyFlyingOn) {
    Throw(RigidbodyInterpolation::Interpolate);
    body->SetUseGravity(false);
    body->SetAngularVelocity(Vector3(0, 1, 0));
    Watch(5);
    const Vector3 start = body->position();
    for (int i = 0; i < 60; ++i) {
        body->transform()->SetRotation(Quaternion::Euler(0, static_cast<float>(i), 0));
        Watch(1);
    }
    // 60 frames of 13 ms at 4 m/s sideways.
    EXPECT_NEAR(body->position().x - start.x, 4.0f * 60 * 0.013f, 0.15f);
    EXPECT_NEAR(body->transform()->position().x, body->position().x, 4.0f * 0.02f + 1e-3f);

    const Quaternion turned = body->rotation();
    body->transform()->SetPosition(Vector3(0, 50, 0));
    Watch(2);  // a step between
    EXPECT_LT((body->position() - Vector3(0, 50, 0)).magnitude(), 0.2f);
    EXPECT_LT(Quaternion::Angle(body->rotation(), turned), 2.0f) << "the stepped turn, not the drawn one";
}

// --- continuous collision of compounds --------------------------------------------------------------------------

struct CcdCase {
    const char* name;
    CollisionDetectionMode mode;
    bool stopsInFront;
};

class CompoundCcd : public PhysicsTest, public ::testing::WithParamInterface<CcdCase> {
protected:
    // A car body of three box colliders (chassis, cabin, bumper) on a floor, its nose at z = noseZ.
    RigidBody* Car(float noseZ, CollisionDetectionMode mode) {
        GameObject* root = CreateObject("Car");
        root->transform()->SetPosition(Vector3(0, 0.45f, noseZ - 2.3f));
        auto* rb = root->AddComponent<RigidBody>();
        rb->SetMass(1200.0f);
        rb->SetCollisionDetectionMode(mode);
        struct Part {
            const char* name;
            Vector3 at, size;
        };
        for (const Part& p : {Part{"Chassis", Vector3(0, 0, 0), Vector3(1.8f, 0.5f, 4.0f)},
                              Part{"Cabin", Vector3(0, 0.55f, -0.3f), Vector3(1.6f, 0.6f, 2.0f)},
                              Part{"Bumper", Vector3(0, -0.05f, 2.15f), Vector3(1.8f, 0.3f, 0.3f)}}) {
            GameObject* part = CreateObject(p.name, root);
            part->transform()->SetLocalPosition(p.at);
            part->AddComponent<BoxCollider>()->SetSize(p.size);
        }
        return rb;
    }
    float Nose(const RigidBody* car) const { return car->transform()->position().z + 2.3f; }
};

TEST_P(CompoundCcd, ACarAtThirtyMetresASecondMeetsAThinWall) {
    Ground(Vector3(20, 1, 60));
    StaticBox("Wall", Vector3(0, 1.5f, 0.15f), Vector3(10, 3, 0.3f));  // front face at z = 0
    RigidBody* car = Car(-2.0f, GetParam().mode);
    Step(1);
    car->SetVelocity(Vector3(0, 0, 30));
    float deepest = -1e9f;
    for (int i = 0; i < 100; ++i) {
        Step(1);
        deepest = std::max(deepest, Nose(car));
    }
    if (GetParam().stopsInFront) {
        EXPECT_LT(deepest, 0.05f);          // never further into the wall than a contact's slop
        EXPECT_LT(Nose(car), 0.05f);
        EXPECT_LT(car->velocity().z, 1.0f);  // stopped (or bounced back), not through
    } else {
        EXPECT_GT(deepest, 0.2f);  // the discrete step runs well into the wall first
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CompoundCcd,
                         ::testing::Values(CcdCase{"Discrete", CollisionDetectionMode::Discrete, false},
                                           CcdCase{"Continuous", CollisionDetectionMode::Continuous, true},
                                           CcdCase{"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sweeping must not catch on the floor it slides over, nor on a wall it runs along.
TEST_F(CompoundCcd, AFastCarSlidesOnAlongTheFloorAndBesideAWall) {
    Ground(Vector3(20, 1, 200), Vector3(0, -0.5f, 50));
    StaticBox("Kerb", Vector3(1.0f, 0.5f, 50), Vector3(0.2f, 1.0f, 150));  // 0.1 m from the car's side
    RigidBody* car = Car(0.0f, CollisionDetectionMode::Continuous);
    Step(1);
    car->SetVelocity(Vector3(0, 0, 30));
    RunFor(1.0);
    // Floor friction takes some of the speed (about 6 m/s in the second); a car caught on every step would crawl.
    EXPECT_GT(Nose(car), 22.0f);
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.1f);
}

// A swept ball must pass what it would pass without the sweep: a collider of a body it does not collide with (by
// layer or by an ignored pair) is no wall to stop at. Otherwise it hangs in front of it, at full speed, for good.
struct PassCase {
    const char* name;
    bool byLayer;  // else by an ignored collider pair
};

class SweptBallPast : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {
protected:
    void TearDown() override {
        Physics::IgnoreLayerCollision(kShellLayer, 0, false);
        PhysicsTest::TearDown();
    }
    static constexpr int kShellLayer = 9;
};

TEST_P(SweptBallPast, AColliderItDoesNotMeetAndHitsTheOneBehind) {
    // A parked body: a large shell box around a smaller core box.
    GameObject* target = CreateObject("Target");
    target->transform()->SetPosition(Vector3(0, 2, 10));
    auto* body = target->AddComponent<RigidBody>();
    body->SetMass(1000.0f);
    body->SetUseGravity(false);
    GameObject* shell = CreateObject("Shell", target);
    if (GetParam().byLayer) shell->SetLayer(kShellLayer);
    auto* shellBox = shell->AddComponent<BoxCollider>();
    shellBox->SetSize(Vector3(3, 3, 3));
    CreateObject("Core", target)->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 1));
    if (GetParam().byLayer) Physics::IgnoreLayerCollision(kShellLayer, 0, true);

    RigidBody* ball = Ball("Rocket", Vector3(0, 2, 0), 0.15f, 1.0f);
    ball->SetUseGravity(false);
    ball->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    if (!GetParam().byLayer) Physics::IgnoreCollision(ball->GetComponent<Collider>(), shellBox, true);
    auto* log = ball->gameObject()->AddComponent<ContactRecorder>();
    Step(1);
    ball->SetVelocity(Vector3(0, 0, 50));
    RunFor(0.5);
    ASSERT_FALSE(log->log.empty()) << "stopped at z = " << ball->position().z;
    EXPECT_EQ(log->log.front().other, "Core");
    EXPECT_GT(ball->position().z, 10.0f - 1.5f) << "past the shell's face";
}

INSTANTIATE_TEST_SUITE_P(Filters, SweptBallPast,
                         ::testing::Values(PassCase{"ByLayer", true}, PassCase{"ByIgnoredPair", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- solver iterations ------------------------------------------------------------------------------------------

// A chain of light links hanging from a fixed point with a heavy weight at its end: how far its joints give (the
// weight below where a rigid chain would hold it) is up to the solver's iterations.
class SolverIterations : public PhysicsTest {
protected:
    std::vector<RigidBody*> Hang(float x, int iterations) {
        std::vector<RigidBody*> links;
        RigidBody* previous = nullptr;
        for (int i = 0; i < 10; ++i) {
            GameObject* go = CreateObject("Link");
            go->transform()->SetPosition(Vector3(x, 20.0f - 0.5f * static_cast<float>(i), 0));
            go->AddComponent<SphereCollider>()->SetRadius(0.1f);
            auto* rb = go->AddComponent<RigidBody>();
            rb->SetMass(i == 9 ? 200.0f : 1.0f);
            rb->SetSolverIterations(iterations);
            auto* joint = go->AddComponent<HingeJoint>();
            joint->SetAnchor(Vector3(0, 0.25f, 0));
            joint->SetConnectedBody(previous);
            previous = rb;
            links.push_back(rb);
        }
        return links;
    }
    static float Give(const std::vector<RigidBody*>& chain) { return (20.0f - 4.5f) - chain.back()->position().y; }
};

TEST_F(SolverIterations, ABodyAskingForMoreIterationsHoldsItsJointsTighterAndOnlyItsOwn) {
    // The chain alone, with the default.
    const auto alone = Hang(0.0f, 6);
    RunFor(1.0);
    const float plain = Give(alone);
    ASSERT_GT(plain, 0.01f);  // visibly soft with the world's iterations

    // Again, beside one that asks for many more, and one that asks for them once it hangs.
    TearDown();
    SetUp();
    const auto same = Hang(0.0f, 6);
    const auto tight = Hang(5.0f, 60);
    const auto later = Hang(10.0f, 6);
    Step(1);
    for (RigidBody* rb : later) rb->SetSolverIterations(60);
    RunFor(1.0);
    EXPECT_LT(Give(tight), plain * 0.5f);
    EXPECT_LT(Give(later), plain * 0.5f);
    // Its neighbours' iterations are not its own (Bullet's order of the joints it solves may change with theirs, so
    // not to the last digit).
    EXPECT_NEAR(Give(same), plain, plain * 0.15f);
}

}  // namespace
}  // namespace Engine::Testing
