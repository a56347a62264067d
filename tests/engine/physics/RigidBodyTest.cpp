// Rigid bodies: force modes for a known mass, torques, explosions, constraints, kinematic moves, mass
// properties, sleep, speed caps, continuous collision, bad input and determinism.
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <cmath>
#include <limits>

namespace Engine::Testing {
namespace {

using RigidBodyTest = PhysicsTest;

// Both parameterised suites share this struct. The torque suite stores the spin in radians per
// second for 1 unit of torque, so the note on the field holds for the linear suite only.
struct ForceCase {
    ForceMode mode;
    float expectedDeltaV;  // for 10 units on a 2 kg body over one 0.02 s step
};

// Joins the physics world helpers (Ball, Step) with a ForceCase parameter, so the one test body
// runs once for each mode in the table below.
class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, LinearPushGivesTheExpectedVelocityChange) {
    // Radius 0.5 and mass 2. The mass is baked into the expected values in the table, so change
    // both together.
    RigidBody* rb = Ball("Body", Vector3::zero, 0.5f, 2.0f);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    Step();
    rb->AddForce(Vector3(10, 0, 0), GetParam().mode);
    // Applied at the next step, not at once.
    EXPECT_EQ(rb->velocity().x, 0.0f);
    Step();
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedDeltaV, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
    // A push lasts one step only.
    Step();
    // The force must be dropped after the step that used it. If it stayed queued, the Force case
    // would read 0.2 here instead of 0.1.
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedDeltaV, 1e-4f);
}

// Mass divides Force and Impulse, and the step time scales Force and Acceleration. That gives 0.1,
// 0.2, 5 and 10 m/s, four different results, so swapping two modes in the engine cannot pass.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

// A suite of its own rather than a reuse of ForceModes, because each suite runs with every value
// registered for it and the linear table does not fit torques.
class TorqueModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Sphere of 2 kg and radius 0.5: moment of inertia 0.4 m r^2 = 0.2 kg m^2. 1 unit of torque.
TEST_P(TorqueModes, AngularPushGivesTheExpectedSpin) {
    RigidBody* rb = Ball("Body", Vector3::zero, 0.5f, 2.0f);
    rb->SetUseGravity(false);
    // Angular drag would take part of the spin away before it is read, so it is switched off.
    rb->SetAngularDrag(0.0f);
    Step();
    rb->AddTorque(Vector3(0, 1, 0), GetParam().mode);
    Step();
    EXPECT_NEAR(rb->angularVelocity().y, GetParam().expectedDeltaV, 1e-3f);
}

// With inertia 0.2 the values are 0.1, 0.02, 5 and 1 rad/s. Inertia plays the part that mass plays
// in the linear table.
INSTANTIATE_TEST_SUITE_P(Modes, TorqueModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 1.0f / 0.2f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 0.02f},
                                           ForceCase{ForceMode::Impulse, 1.0f / 0.2f},
                                           ForceCase{ForceMode::VelocityChange, 1.0f}));

TEST_F(RigidBodyTest, GravityAndDragShapeTheFall) {
    RigidBody* free = Ball("Free", Vector3(0, 100, 0));
    // The three balls start 5 m apart so that they fall without touching one another.
    RigidBody* dragged = Ball("Dragged", Vector3(5, 100, 0));
    dragged->SetDrag(1.0f);
    RigidBody* floating = Ball("Floating", Vector3(10, 100, 0));
    floating->SetUseGravity(false);
    RunFor(1.0);
    EXPECT_NEAR(free->velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(floating->velocity().y, 0.0f, 1e-6f);
    EXPECT_NEAR(floating->transform()->position().y, 100.0f, 1e-4f);
    // Linear drag takes drag * dt of the speed away per step.
    EXPECT_GT(dragged->velocity().y, -9.81f * 0.7f);
    // Keeping 0.98 of the speed over 50 steps leaves 1 - 0.98^50, about 0.64 of the free-fall
    // speed, or roughly 6.2 m/s. The bounds of 4.9 and 6.9 leave room for whether drag is applied
    // before or after gravity in a step.
    EXPECT_LT(dragged->velocity().y, -9.81f * 0.5f);
}

TEST_F(RigidBodyTest, RelativeForceUsesTheBodyAxesAndForceAtAPointTurnsIt) {
    RigidBody* rb = Crate("Box", Vector3::zero, Vector3(1, 1, 1), 1.0f);
    rb->SetUseGravity(false);
    rb->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // local forward is world +X
    Step();
    // Local (0, 0, 1) becomes world (1, 0, 0) under the 90 degree turn. Had the push been taken in
    // world axes, the speed would show up in z and both checks below would fail.
    rb->AddRelativeForce(Vector3(0, 0, 1), ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);

    RigidBody* spun = Crate("Spun", Vector3(10, 0, 0), Vector3(1, 1, 1), 1.0f);
    spun->SetUseGravity(false);
    Step();
    // Push +Z at the +X face: turns it about -Y (left-handed: +Y turns +Z toward +X).
    spun->AddForceAtPosition(Vector3(0, 0, 1), Vector3(10.5f, 0, 0), ForceMode::Impulse);
    Step();
    // An off-centre impulse still gives the full linear change: 1 unit on 1 kg is 1 m/s, wherever
    // it is applied. The spin comes on top: -0.5 / (1/6) = -3 rad/s.
    EXPECT_NEAR(spun->velocity().z, 1.0f, 1e-3f);
    // I = m (1 + 1) / 12 = 1/6; L = r x p = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0).
    EXPECT_NEAR(spun->angularVelocity().y, -3.0f, 1e-2f);
}

TEST_F(RigidBodyTest, ExplosionPushesAwayFallsOffWithDistanceAndLifts) {
    // Mass 1 makes an impulse read directly as a speed in m/s, and the absence of gravity leaves
    // the explosion as the only cause of motion.
    auto make = [&](const char* name, const Vector3& p) {
        RigidBody* rb = Ball(name, p, 0.5f, 1.0f);
        rb->SetUseGravity(false);
        return rb;
    };
    RigidBody* nearBall = make("Near", Vector3(2, 0, 0));
    RigidBody* farBall = make("Far", Vector3(6, 0, 0));
    // Its nearest surface point is 12 - 0.5 = 11.5 m from the centre, beyond the 10 m radius.
    RigidBody* outside = make("Outside", Vector3(0, 0, 12));
    RigidBody* lifted = make("Lifted", Vector3(-4, 0, 0));
    Step();
    // The first 10 is the strength and the second is the radius; the 0 is the upward lift. The
    // share of the push is 1 - distance / radius, so 1.5 m gives 0.85 * 10 = 8.5.
    for (RigidBody* rb : {nearBall, farBall, outside}) rb->AddExplosionForce(10.0f, Vector3::zero, 10.0f, 0.0f, ForceMode::Impulse);
    lifted->AddExplosionForce(10.0f, Vector3::zero, 10.0f, 3.0f, ForceMode::Impulse);
    Step();
    // Nearest surface point at 1.5 m and 5.5 m: 85 % and 45 % of the push.
    EXPECT_NEAR(nearBall->velocity().x, 8.5f, 0.05f);
    EXPECT_NEAR(farBall->velocity().x, 4.5f, 0.05f);
    // Compared exactly, since a body out of range must get no push at all, not a small one.
    EXPECT_EQ(outside->velocity(), Vector3::zero);
    EXPECT_LT(lifted->velocity().x, 0.0f);
    EXPECT_GT(lifted->velocity().y, 1.0f);
}

TEST_F(RigidBodyTest, ConstraintsFreezeTheChosenAxes) {
    RigidBody* flat = Ball("Flat", Vector3(0, 10, 0));
    // Gravity stays on for this ball, so the frozen axis is tested against a real pull.
    flat->SetConstraints(RigidbodyConstraints::FreezePositionY);
    RigidBody* upright = Crate("Upright", Vector3(5, 10, 0), Vector3(1, 1, 1));
    upright->SetUseGravity(false);
    upright->SetAngularDrag(0.0f);
    upright->SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    // Pins the numeric value of the combined flags. Renumbering the enum fails here even if the
    // behaviour stays the same.
    EXPECT_EQ(static_cast<int>(upright->constraints()), 80);
    Step();
    flat->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    // Spins about all three axes at once; only the Y part may survive.
    upright->AddTorque(Vector3(1, 1, 1), ForceMode::VelocityChange);
    RunFor(0.5);
    EXPECT_NEAR(flat->transform()->position().y, 10.0f, 1e-4f);
    // 1 m/s for 0.5 s is about 0.5 m, which shows that freezing Y leaves X free.
    EXPECT_GT(flat->transform()->position().x, 0.4f);
    EXPECT_NEAR(upright->angularVelocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(upright->angularVelocity().z, 0.0f, 1e-5f);
    EXPECT_NEAR(upright->angularVelocity().y, 1.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(upright->transform()->up(), Vector3::up), 1.0f, 1e-4f);
    // Freed again, it falls.
    flat->SetConstraints(RigidbodyConstraints::None);
    // The fall starts from rest, as the frozen axis built up no speed: 0.5 * 9.81 * 0.25 is about
    // 1.2 m, which takes the ball from 10 to below 9.
    RunFor(0.5);
    EXPECT_LT(flat->transform()->position().y, 9.0f);
}

TEST_F(RigidBodyTest, LocalRollFreezeHoldsTheBodysOwnForwardAxisWhicheverWayItFaces) {
    // Facing +x, the world z axis is its pitch: only the local freeze keeps its roll. A spin about its forward
    // axis is taken out; turning and pitching go on, its right axis staying level.
    struct Case {
        float heading;
        bool pitch;  // else it turns
    };
    // Riders of earlier cases stay in the world, so each new one is placed 5 m further along x.
    float x = 0.0f;
    // At heading 0 the local and world z axes coincide, at 90 forward lies on world x, and at 135
    // it lies on no world axis, so a freeze done on any single world axis fails there.
    for (const Case c : {Case{0, false}, Case{90, false}, Case{135, false}, Case{90, true}, Case{135, true}}) {
        SCOPED_TRACE(testing::Message() << c.heading << (c.pitch ? " pitching" : " turning"));
        RigidBody* rider = Crate("Rider", Vector3(x += 5.0f, 10, 0), Vector3(0.4f, 1.0f, 1.6f));
        rider->SetUseGravity(false);
        rider->SetAngularDrag(0.0f);
        rider->transform()->SetRotation(Quaternion::Euler(0, c.heading, 0));
        rider->SetConstraints(RigidbodyConstraints::FreezeLocalRotationZ);
        Step();
        // The transform is read live: after the run, t->forward() is the new axis. The vector in
        // other is a copy taken before the push.
        const Transform* t = rider->transform();
        const Vector3 other = c.pitch ? t->right() : Vector3::up;
        // 3 rad/s of roll, which must vanish, plus 1 rad/s about the allowed axis, which must
        // stay.
        rider->AddTorque(t->forward() * 3.0f + other, ForceMode::VelocityChange);
        RunFor(0.5);
        EXPECT_NEAR(Vector3::Dot(rider->angularVelocity(), t->forward()), 0.0f, 1e-3f) << "no roll spin";
        EXPECT_NEAR(t->right().y, 0.0f, 1e-3f) << "no roll";
        if (c.pitch) {
            // Half a second at about 1 rad/s tilts forward by roughly 0.5 rad, far past this
            // bound. Only the size is checked, as the sign depends on the turning direction.
            EXPECT_GT(std::abs(t->forward().y), 0.05f) << "it pitched";
        } else {
            EXPECT_NEAR(t->forward().y, 0.0f, 1e-3f);
            EXPECT_GT(Vector3::Angle(t->forward(), Quaternion::Euler(0, c.heading, 0) * Vector3::forward), 5.0f) << "it turned";
        }
    }
}

TEST_F(RigidBodyTest, KinematicBodyMovesWhereToldAndPushesDynamicOnes) {
    Ground();
    RigidBody* pusher = Crate("Pusher", Vector3(-2, 0.5f, 0), Vector3(1, 1, 1));
    pusher->SetIsKinematic(true);
    RigidBody* box = Crate("Box", Vector3(0, 0.5f, 0), Vector3(1, 1, 1));
    Step(5);
    for (int i = 1; i <= 50; ++i) {
        // Each target is worked out from i rather than added up, so rounding does not build up.
        // Steps of 0.04 m in 0.02 s are the 2 m/s checked below, and i = 50 ends at x = 0.
        pusher->MovePosition(Vector3(-2.0f + 0.04f * static_cast<float>(i), 0.5f, 0));
        Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(pusher->velocity().x, 2.0f, 0.01f);
    // With the pusher at 0 its face is at 0.5, so the centre of the 1 m box must be near 1.0 or
    // beyond.
    EXPECT_GT(box->transform()->position().x, 0.9f);
    // Forces do nothing to it.
    pusher->AddForce(Vector3(0, 1000, 0), ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-5f);
    // Back to dynamic, it falls under gravity again.
    pusher->transform()->SetPosition(Vector3(-5, 3, 0));
    // From y = 3 the crate has 2.5 m to fall before it rests at 0.5. That takes about 0.71 s, so
    // the 1 s run is enough. x = -5 keeps it clear of the box.
    pusher->SetIsKinematic(false);
    RunFor(1.0);
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(RigidBodyTest, MovingTheTransformTeleportsAndKeepsVelocity) {
    RigidBody* rb = Ball("Ball", Vector3::zero);
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3(1, 0, 0));
    Step(5);
    rb->transform()->SetPosition(Vector3(50, 0, 0));
    Step();
    // The step starts from the new place and adds 1 m/s * 0.02 s, hence 50.02.
    EXPECT_NEAR(rb->transform()->position().x, 50.02f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    rb->SetPosition(Vector3(0, 7, 0));
    // A position set on the body reads back at once, before any step; the transform is checked
    // after the step.
    EXPECT_EQ(rb->position(), Vector3(0, 7, 0));
    Step();
    EXPECT_NEAR(rb->transform()->position().y, 7.0f, 1e-4f);
}

TEST_F(RigidBodyTest, CentreOfMassFollowsTheCollidersUntilSet) {
    // The parent body has no collider of its own. Its mass properties come from the two child
    // boxes, weighted by volume.
    GameObject* go = CreateObject("Dumbbell");
    auto* rb = go->AddComponent<RigidBody>();
    rb->SetUseGravity(false);
    GameObject* big = CreateObject("Big", go);
    big->transform()->SetLocalPosition(Vector3(-1, 0, 0));
    big->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));  // volume 8
    GameObject* small = CreateObject("Small", go);
    small->transform()->SetLocalPosition(Vector3(3, 0, 0));
    small->AddComponent<BoxCollider>()->SetSize(Vector3(1, 1, 2));  // volume 2
    // (8 * -1 + 2 * 3) / 10
    EXPECT_NEAR(rb->centerOfMass().x, -0.2f, 1e-4f);
    rb->SetCenterOfMass(Vector3(0, -1, 0));
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, -1, 0));
    EXPECT_NEAR(rb->worldCenterOfMass().y, -1.0f, 1e-4f);
    go->transform()->SetPosition(Vector3(0, 10, 0));
    Step();
    // The centre is kept in local space, so it moves with the object: 10 - 1 = 9.
    EXPECT_NEAR(rb->worldCenterOfMass().y, 9.0f, 1e-4f);
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, -0.2f, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().y, 0.0f, 1e-4f);
    // A push through the centre of mass does not turn the body.
    rb->AddForceAtPosition(Vector3(0, 0, 5), rb->worldCenterOfMass(), ForceMode::Impulse);
    Step();
    // The lever arm is zero, so no torque arises, even though the centre (-0.2 in local x) is not
    // the object's origin.
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.0f, 1e-4f);
}

TEST_F(RigidBodyTest, InertiaTensorIsComputedSetAndReset) {
    // Mass 12 makes m / 12 equal 1, so the moments are plain sums of squares: 4 + 9 = 13, 1 + 9 =
    // 10 and 1 + 4 = 5.
    RigidBody* rb = Crate("Box", Vector3::zero, Vector3(1, 2, 3), 12.0f);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    // m/12 (y^2 + z^2), m/12 (x^2 + z^2), m/12 (x^2 + y^2).
    const Vector3 inertia = rb->inertiaTensor();
    EXPECT_NEAR(inertia.x, 13.0f, 0.05f);
    EXPECT_NEAR(inertia.y, 10.0f, 0.05f);
    EXPECT_NEAR(inertia.z, 5.0f, 0.05f);
    rb->SetInertiaTensor(Vector3(2, 2, 2));
    rb->SetInertiaTensorRotation(Quaternion::identity);
    Step();
    rb->AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
    Step();
    // An impulse of 1 over the set inertia of 2 gives 0.5 rad/s. The computed inertia of 10 would
    // give 0.1, so this proves that the override is used.
    EXPECT_NEAR(rb->angularVelocity().y, 0.5f, 1e-3f);
    rb->ResetInertiaTensor();
    EXPECT_NEAR(rb->inertiaTensor().y, 10.0f, 0.05f);
    // The auto tensor follows the mass.
    rb->SetMass(24.0f);
    // Twice the mass gives 24 / 12 * 10 = 20. This relies on the reset above, which put the body
    // back on the computed tensor.
    EXPECT_NEAR(rb->inertiaTensor().y, 20.0f, 0.1f);
}

TEST_F(RigidBodyTest, RestingBodyFallsAsleepAndWakesWhenPushed) {
    Ground();
    RigidBody* box = Crate("Box", Vector3(0, 0.5f, 0), Vector3(1, 1, 1));
    RunFor(4.0);
    EXPECT_TRUE(box->IsSleeping());
    box->AddForce(Vector3(0, 5, 0), ForceMode::VelocityChange);
    Step();
    EXPECT_FALSE(box->IsSleeping());
    EXPECT_GT(box->velocity().y, 1.0f);
    // The box is still moving up at nearly 5 m/s here. An explicit Sleep must take hold at once
    // without waiting for it to settle, and WakeUp must undo it equally without a step.
    box->Sleep();
    EXPECT_TRUE(box->IsSleeping());
    box->WakeUp();
    EXPECT_FALSE(box->IsSleeping());
}

TEST_F(RigidBodyTest, AngularSpeedIsCapped) {
    RigidBody* rb = Ball("Spinner", Vector3::zero);
    rb->SetUseGravity(false);
    rb->SetMaxAngularVelocity(2.0f);
    Step();
    rb->AddTorque(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 2.0f, 1e-3f);
    // The cap applies on the setter as well as in the step: no Step comes before the check.
    rb->SetAngularVelocity(Vector3(0, 0, 50));
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 2.0f, 1e-3f);
}

TEST_F(RigidBodyTest, ContinuousCollisionStopsFastBodiesAtThinWalls) {
    // Kept thin on purpose. At 200 m/s a ball covers 4 m per step, so its sampled places are z =
    // 4, 8 and 12, and none of them touches the wall at 10. Changing the speed, step time or wall
    // position could let the discrete ball hit.
    StaticBox("Wall", Vector3(0, 0, 10), Vector3(4, 4, 0.05f));
    RigidBody* discrete = Ball("Discrete", Vector3(-1, 0, 0), 0.1f);
    RigidBody* continuous = Ball("Continuous", Vector3(1, 0, 0), 0.1f);
    continuous->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    for (RigidBody* rb : {discrete, continuous}) {
        rb->SetUseGravity(false);
        rb->SetVelocity(Vector3(0, 0, 200));
    }
    Step(10);
    EXPECT_GT(discrete->transform()->position().z, 11.0f);
    EXPECT_LT(continuous->transform()->position().z, 10.0f);
}

TEST_F(RigidBodyTest, BodyOnAnInactiveObjectKeepsItsVelocityForLater) {
    RigidBody* rb = Ball("Ball", Vector3::zero);
    rb->SetUseGravity(false);
    rb->gameObject()->SetActive(false);
    // Set while the object is inactive. The value must read back now and still be there when the
    // object is active again: 50 steps are 1 s, so 3 m.
    rb->SetVelocity(Vector3(0, 0, 3));
    EXPECT_EQ(rb->velocity(), Vector3(0, 0, 3));
    rb->gameObject()->SetActive(true);
    Step(50);
    EXPECT_NEAR(rb->transform()->position().z, 3.0f, 1e-3f);
}

TEST_F(RigidBodyTest, BadInputIsRefusedAndNeverReachesTheSimulation) {
    RigidBody* rb = Ball("Ball", Vector3::zero, 0.5f, 2.0f);
    rb->SetUseGravity(false);
    Step();
    // Capture begins after the setup, so that only messages from the calls below are counted.
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    rb->SetVelocity(Vector3(nan, 0, 0));
    rb->SetAngularVelocity(Vector3(0, inf, 0));
    rb->AddForce(Vector3(0, 0, inf));
    rb->AddTorque(Vector3(nan, 0, 0), ForceMode::Impulse);
    // Here the force itself is valid and only the point is bad; each argument has to be checked.
    rb->AddForceAtPosition(Vector3(1, 0, 0), Vector3(nan, 0, 0));
    rb->AddExplosionForce(nan, Vector3::zero, 5.0f);
    rb->MovePosition(Vector3(0, -inf, 0));
    rb->SetPosition(Vector3(nan, nan, nan));
    rb->SetMass(0.0f);
    rb->SetMass(-3.0f);
    rb->SetMass(nan);
    rb->SetDrag(-1.0f);
    rb->SetCenterOfMass(Vector3(inf, 0, 0));
    // All components are finite, but a zero moment on one axis is refused too.
    rb->SetInertiaTensor(Vector3(0, 1, 1));
    // One error for each of the 14 calls above. Adding or removing a bad call means changing this
    // number.
    EXPECT_EQ(log.Count("RigidBody on \"Ball\"", LogLevel::Error), 14);
    // Forces wait for the next step, so a bad one that had been queued would only show up after
    // stepping.
    Step(3);
    EXPECT_EQ(rb->mass(), 2.0f);
    EXPECT_EQ(rb->velocity(), Vector3::zero);
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero);
    EXPECT_EQ(rb->transform()->position(), Vector3::zero);
    // A NaN written straight into the transform is refused at the next step too.
    rb->transform()->SetPosition(Vector3(nan, 0, 0));
    // Drops the earlier errors, so the match below can come only from the step that meets the NaN
    // position.
    log.Clear();
    Step();
    EXPECT_TRUE(log.Contains("non-finite", LogLevel::Error));
    rb->transform()->SetPosition(Vector3(1, 0, 0));
    Step();
    // One refused position must not leave the body stuck: a finite one is taken up again.
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-5f);
}

TEST_F(RigidBodyTest, CopyOfABodyIsIndependent) {
    Ground();
    RigidBody* original = Crate("Original", Vector3(0, 3, 0), Vector3(1, 1, 1), 5.0f);
    GameObject* copyObject = Instantiate(original->gameObject(), Vector3(10, 3, 0), Quaternion::identity);
    auto* copy = copyObject->GetComponent<RigidBody>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mass(), 5.0f);
    // Only the copy is made kinematic. If the two shared state, the original would hang at 3 as
    // well instead of landing at 0.5.
    copy->SetIsKinematic(true);
    RunFor(1.0);
    EXPECT_NEAR(original->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(copy->transform()->position().y, 3.0f, 1e-5f);
    Object::Destroy(original->gameObject());
    Step(5);
    EXPECT_NEAR(copy->transform()->position().y, 3.0f, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(10, 10, 0), Vector3::down, hit));
    // The ray meets the copy's top at 3.5 before the ground. The hit must name the copy, which
    // shows that its collider belongs to its own body and outlived the original.
    EXPECT_EQ(hit.rigidbody(), copy);
}

// A small pile: boxes dropped onto each other, with a spin.
std::vector<Vector3> RunPile(PhysicsTest& test, const std::function<BoxCollider*()>& ground,
                             const std::function<RigidBody*(const std::string&, const Vector3&)>& crate,
                             const std::function<void(double)>& run) {
    (void)test;
    // Ground first, then crates 0 to 11 in order. Both runs must create things in the same
    // sequence for their results to be comparable.
    ground();
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 12; ++i) {
        // Crates 1 m high at a spacing of 1.1 m start 0.1 m apart. The sideways offsets make the
        // pile unstable: crate 5 starts at (0.6, 6.1, 0.2).
        RigidBody* rb = crate("Crate" + std::to_string(i),
                              Vector3(0.3f * static_cast<float>(i % 3), 0.6f + 1.1f * static_cast<float>(i),
                                      0.2f * static_cast<float>(i % 2)));
        rb->AddTorque(Vector3(0.1f * static_cast<float>(i), 0.3f, 0), ForceMode::VelocityChange);
        bodies.push_back(rb);
    }
    run(4.0);
    std::vector<Vector3> out;
    // Positions are copied out as values, so the result does not depend on the bodies after the
    // caller resets the runtime.
    for (RigidBody* rb : bodies) out.push_back(rb->transform()->position());
    return out;
}

TEST_F(RigidBodyTest, TwoIdenticalRunsGiveIdenticalPositions) {
    auto ground = [&] { return Ground(); };
    auto crate = [&](const std::string& n, const Vector3& p) { return Crate(n, p, Vector3(1, 1, 1)); };
    auto run = [&](double s) { RunFor(s); };
    const std::vector<Vector3> first = RunPile(*this, ground, crate, run);
    // The second run has to start from an empty world, or its crates would be dropped onto the
    // first pile.
    Runtime::Reset();
    const std::vector<Vector3> second = RunPile(*this, ground, crate, run);
    // Stops the test on a mismatch, as the loop indexes both lists by the size of the first.
    ASSERT_EQ(first.size(), second.size());
    bool moved = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i].Equals(second[i])) << i << ": " << first[i] << " vs " << second[i];
        // Compares x with the starting offset from RunPile. Two piles that never moved would match
        // trivially, so at least one crate must have shifted by more than 1 cm. Keep the 0.3 in
        // step with RunPile.
        moved = moved || std::abs(first[i].x - 0.3f * static_cast<float>(i % 3)) > 0.01f;
    }
    EXPECT_TRUE(moved);  // the pile really tumbled
}

}  // namespace
}  // namespace Engine::Testing
