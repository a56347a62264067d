// Wheel colliders on a 1,200 kg four-wheel car: driving, straight running, braking, steering, rolling on
// a slope, ground hits and slips, plus the tyre arithmetic on its own.
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/TyreModel.h"

#include <cmath>

namespace Engine::Testing {
namespace {

// Holds bare pointers to components made through the fixture's CreateObject and deletes nothing.
// The order of wheels matters: Steer turns indices 0 and 1, and the tests read index 0 as a front
// wheel and index 2 as a rear one.
struct Car {
    RigidBody* body = nullptr;
    std::vector<WheelCollider*> wheels;  // FL, FR, RL, RR

    void Motor(float torque) {
        for (auto* w : wheels) w->SetMotorTorque(torque);
    }
    void Brake(float torque) {
        for (auto* w : wheels) w->SetBrakeTorque(torque);
    }
    // Both front wheels get the same angle, with no inner and outer difference, so a test can
    // compare a wheel's pose directly with the angle it passed in.
    void Steer(float degrees) {
        wheels[0]->SetSteerAngle(degrees);
        wheels[1]->SetSteerAngle(degrees);
    }
    // Signed: the velocity is projected on the car's own forward axis, so rolling backward gives a
    // negative speed and sideways sliding adds nothing.
    float ForwardSpeed() const { return Vector3::Dot(body->velocity(), body->transform()->forward()); }
    bool AllGrounded() const {
        for (auto* w : wheels)
            if (!w->isGrounded()) return false;
        return true;
    }
};

class WheelTest : public PhysicsTest {
protected:
    // Body origin 0.9 m up; wheels (radius 0.35, travel 0.3) hang 0.2 m below it, 1.6 m apart, 2.8 m base.
    Car MakeCar(const Vector3& position, const Quaternion& rotation = Quaternion::identity) {
        Car car;
        GameObject* root = CreateObject("Car");
        root->transform()->SetPositionAndRotation(position, rotation);
        car.body = root->AddComponent<RigidBody>();
        car.body->SetMass(1200.0f);
        GameObject* shell = CreateObject("Collider", root);
        auto* box = shell->AddComponent<BoxCollider>();
        // 0.8 m tall and centred 0.2 m up, the box reaches down to 0.2 m below the body origin,
        // level with the wheel mounts. At the resting height of 0.7 m it clears the ground by 0.5
        // m, so the wheels alone carry the car.
        box->SetSize(Vector3(1.8f, 0.8f, 4.2f));
        box->SetCenter(Vector3(0, 0.2f, 0));
        GameObject* group = CreateObject("Wheels", root);
        const char* names[] = {"Tire_FL", "Tire_FR", "Tire_RL", "Tire_RR"};
        // Same order as the names. Negative x is left and positive z is front, and the layout is
        // symmetric about the body origin, which is what gives equal sprung masses for a centred
        // load.
        const Vector3 spots[] = {{-0.8f, -0.2f, 1.4f}, {0.8f, -0.2f, 1.4f}, {-0.8f, -0.2f, -1.4f}, {0.8f, -0.2f, -1.4f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* tire = CreateObject(names[i], group);
            tire->SetLayer(16);
            tire->transform()->SetLocalPosition(spots[i]);
            auto* w = tire->AddComponent<WheelCollider>();
            w->SetRadius(0.35f);
            // With the origin at 0.9 m the mounts sit at 0.7 m. At full travel the wheel centre is
            // at 0.4 m and the tyre's lowest point at 0.05 m, so a car made at that height starts
            // just clear of flat ground and drops onto its springs.
            w->SetSuspensionDistance(0.3f);
            car.wheels.push_back(w);
        }
        return car;
    }
};

TEST_F(WheelTest, SprungMassesShareTheBodyAndFollowTheCentreOfMass) {
    Ground();
    Car car = MakeCar(Vector3(0, 0.9f, 0));
    Step();
    float total = 0.0f;
    for (auto* w : car.wheels) {
        // Four wheels placed evenly around the centre of mass carry a quarter each: 1200 / 4 = 300
        // kg.
        EXPECT_NEAR(w->sprungMass(), 300.0f, 1.0f);
        total += w->sprungMass();
    }
    EXPECT_NEAR(total, 1200.0f, 0.5f);
    car.body->SetCenterOfMass(Vector3(0, 0, 0.7f));  // a quarter of the base toward the front
    Step();
    // The centre is now 0.7 + 1.4 = 2.1 m ahead of the rear axle on a 2.8 m base, so the front
    // axle takes 2.1 / 2.8 = 0.75 of the mass: 900 kg, or 450 per wheel. The rear keeps 300 kg, or
    // 150 per wheel.
    EXPECT_NEAR(car.wheels[0]->sprungMass(), 450.0f, 2.0f);
    EXPECT_NEAR(car.wheels[2]->sprungMass(), 150.0f, 2.0f);
}

TEST_F(WheelTest, ParkedCarRestsOnItsSuspensionAndReportsGroundHits) {
    BoxCollider* ground = Ground();
    Car car = MakeCar(Vector3(0, 0.9f, 0));
    // Long enough for the small drop to damp out; the pose and force checks below only hold for a
    // car at rest.
    RunFor(3.0);
    EXPECT_TRUE(car.AllGrounded());
    EXPECT_LT(car.body->velocity().magnitude(), 0.01f);
    for (auto* w : car.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider(), ground);
        EXPECT_NEAR(hit.normal().y, 1.0f, 1e-4f);
        EXPECT_NEAR(hit.point().y, 0.0f, 1e-3f);
        EXPECT_NEAR(hit.force(), 300.0f * 9.81f, 60.0f);  // the spring carries the sprung weight
        EXPECT_NEAR(hit.forwardDir().z, 1.0f, 1e-3f);
        EXPECT_NEAR(hit.sidewaysDir().x, 1.0f, 1e-3f);
        EXPECT_NEAR(hit.forwardSlip(), 0.0f, 1e-3f);
        // Halfway down its travel (the spring's target position), wheel touching the ground.
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y, 0.35f, 0.01f);
        // Half of the 0.3 m travel. The mount is therefore at 0.35 + 0.15 = 0.5 m, and the body
        // origin, 0.2 m above it, at the 0.7 m checked after the loop.
        EXPECT_NEAR(w->transform()->position().y - pos.y, 0.15f, 0.01f);
    }
    EXPECT_NEAR(car.body->transform()->position().y, 0.7f, 0.01f);
}

TEST_F(WheelTest, AccelerateHoldTheLineAndBrakeToRest) {
    Ground(Vector3(1000, 1, 1000));
    Car car = MakeCar(Vector3(0, 0.9f, 0));
    // Settles the car on its springs first, so the run under power starts from rest with all tyres
    // loaded.
    RunFor(1.0);
    car.Motor(400.0f);
    RunFor(4.0);
    const float speed = car.ForwardSpeed();
    // Without losses, four wheels at 400 / 0.35 N each push with about 4570 N, which is 3.8 m/s2
    // on 1200 kg and 15.2 m/s after 4 s. Spinning up the wheels costs a little of that, so the
    // upper bound sits just above the ideal figure.
    EXPECT_GT(speed, 10.0f);
    EXPECT_LT(speed, 16.0f);
    EXPECT_TRUE(car.AllGrounded());
    // Rolling wheels turn at the road speed; driven ones slip a little forward.
    for (auto* w : car.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_GT(hit.forwardSlip(), 0.0f);
        EXPECT_LT(hit.forwardSlip(), 0.4f);
        // Forward slip is the tyre's surface speed over the road speed, less one, so the surface
        // runs at speed * (1 + slip). Dividing by the circumference gives turns per second. At 12
        // m/s and a slip of 0.05, 12.6 / 2.2 is about 5.73 turns a second, or 344 rpm.
        EXPECT_NEAR(w->rpm(), speed * (1.0f + hit.forwardSlip()) / (2.0f * Mathf::PI * 0.35f) * 60.0f, 5.0f);
        EXPECT_NEAR(hit.sidewaysSlip(), 0.0f, 0.01f);
    }
    // Straight line: no drift, no turn.
    const Vector3 p = car.body->transform()->position();
    EXPECT_GT(p.z, 20.0f);
    EXPECT_NEAR(p.x, 0.0f, 0.1f);
    EXPECT_NEAR(car.body->transform()->forward().x, 0.0f, 0.01f);

    // A torque stays set until it is changed, so the motor must be cut or it would work against
    // the brakes.
    car.Motor(0.0f);
    car.Brake(3000.0f);
    // A few steps only: the wheels have time to lock while the car is still moving fast enough to
    // show a skid.
    Step(5);
    WheelHit hit;
    ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
    EXPECT_LT(hit.forwardSlip(), -0.3f);  // locked wheels skid
    RunFor(4.0);
    EXPECT_LT(car.body->velocity().magnitude(), 0.05f);
    const Vector3 stopped = car.body->transform()->position();
    // Coming to rest is not enough; a braked car must also stay put, so the position may creep
    // less than a centimetre in two seconds.
    RunFor(2.0);
    EXPECT_LT(Vector3::Distance(stopped, car.body->transform()->position()), 0.01f);
    for (auto* w : car.wheels) EXPECT_NEAR(w->rpm(), 0.0f, 0.5f);
}

TEST_F(WheelTest, SteeredWheelsTurnTheCarRight) {
    Ground(Vector3(1000, 1, 1000));
    Car car = MakeCar(Vector3(0, 0.9f, 0));
    RunFor(1.0);
    car.Motor(300.0f);
    RunFor(2.0);
    // Light torque keeps the car rolling through the bend without using up the front tyres' grip
    // on acceleration.
    car.Motor(60.0f);
    car.Steer(20.0f);
    RunFor(3.0);
    const Vector3 forward = car.body->transform()->forward();
    // Turned right by more than a quarter circle, about the up axis, wheels on the ground.
    EXPECT_GT(car.body->transform()->position().x, 3.0f);
    // On flat ground forward.z is the cosine of the heading change: 1 at the start, and 0.3 at
    // about 73 degrees.
    EXPECT_LT(forward.z, 0.3f);
    EXPECT_GT(car.body->angularVelocity().y, 0.3f);
    EXPECT_TRUE(car.AllGrounded());
    WheelHit front;
    ASSERT_TRUE(car.wheels[0]->GetGroundHit(front));
    // A tyre makes its cornering force from sideways slip, so a turning car must show some. The
    // sign is left open and only the size is checked.
    EXPECT_GT(std::abs(front.sidewaysSlip()), 0.005f);
    Vector3 pos;
    Quaternion rot;
    car.wheels[0]->GetWorldPose(pos, rot);
    // The axle turns with the steering (the spin turns about the axle itself).
    EXPECT_NEAR(Vector3::Angle(rot * Vector3::right, car.body->transform()->right()), 20.0f, 1.0f);
}

TEST_F(WheelTest, CarRollsDownASlopeWithoutTorqueAndHoldsWithBrakes) {
    // A 10 degree slope falling toward +Z.
    GameObject* slope = CreateObject("Slope");
    slope->transform()->SetRotation(Quaternion::Euler(10, 0, 0));
    // The box turns about its centre, half its thickness below the origin, so its top face passes
    // within a centimetre of the origin. That is why tilt * (x, 0.9, 0) puts a car about 0.9 m off
    // the surface, measured square to it.
    slope->transform()->SetPosition(Vector3(0, -0.5f, 0));
    slope->AddComponent<BoxCollider>()->SetSize(Vector3(100, 1, 400));
    const Quaternion tilt = Quaternion::Euler(10, 0, 0);
    // The two cars stand 20 m apart across the same slope, so they share every step without
    // touching.
    Car rolling = MakeCar(tilt * Vector3(-10, 0.9f, 0), tilt);
    Car held = MakeCar(tilt * Vector3(10, 0.9f, 0), tilt);
    held.Brake(3000.0f);
    RunFor(1.0);
    // Taken after one second, so the drop onto the suspension stays out of the measured
    // acceleration.
    const float start = rolling.ForwardSpeed();
    RunFor(3.0);
    // Down the hill at nearly g sin(10 deg) (the wheels' spin-up takes a little).
    const float acceleration = (rolling.ForwardSpeed() - start) / 3.0f;
    // 9.81 * sin(10 deg) is 1.70 m/s2, which the upper bound barely exceeds: a free-rolling car
    // must not gain speed faster than gravity allows.
    EXPECT_GT(acceleration, 1.3f);
    EXPECT_LT(acceleration, 1.71f);
    EXPECT_TRUE(rolling.AllGrounded());
    EXPECT_LT(held.body->velocity().magnitude(), 0.01f);
    // Let go: the held one rolls too.
    held.Brake(0.0f);
    RunFor(1.0);
    EXPECT_GT(held.ForwardSpeed(), 1.0f);
}

TEST_F(WheelTest, WheelsInTheAirReportNoGroundAndSpinFree) {
    Car car = MakeCar(Vector3(0, 50, 0));
    // No ground is made here and gravity is off, so the car hangs where it was placed and any
    // speed it gains must come from the wheels.
    car.body->SetUseGravity(false);
    car.Motor(50.0f);
    RunFor(1.0);
    for (auto* w : car.wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
        EXPECT_GT(w->rpm(), 10.0f);
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(w->transform()->position().y - pos.y, 0.3f, 1e-3f);  // hanging at full travel
    }
    EXPECT_LT(car.body->velocity().magnitude(), 1e-3f);  // spinning in the air moves nothing
}

TEST_F(WheelTest, PullForceOnTheBodyWithLightMotorTorqueDrivesTheCar) {
    // How the game's car controller drives: a force along the body's forward axis, little wheel torque.
    Ground(Vector3(1000, 1, 1000));
    Car car = MakeCar(Vector3(0, 0.9f, 0));
    RunFor(1.0);
    for (int i = 0; i < 150; ++i) {
        // The push is 8000 N, or 6.7 m/s2 on 1200 kg. It is added again in every step, along the
        // forward axis as it stands then, so it follows the body if the heading changes.
        car.body->AddForce(car.body->transform()->forward() * 16000.0f * 0.5f);
        car.Motor(150.0f);
        Step();
    }
    EXPECT_GT(car.ForwardSpeed(), 15.0f);
    EXPECT_TRUE(car.AllGrounded());
    EXPECT_NEAR(car.body->transform()->position().x, 0.0f, 0.2f);
}

TEST_F(WheelTest, BadWheelSettingsAreRefused) {
    Car car = MakeCar(Vector3(0, 5, 0));
    LogCapture log;
    WheelCollider* w = car.wheels[0];
    w->SetRadius(0.0f);
    w->SetRadius(-1.0f);
    w->SetMotorTorque(std::numeric_limits<float>::quiet_NaN());
    w->SetSteerAngle(std::numeric_limits<float>::infinity());
    w->SetMass(0.0f);
    WheelFrictionCurve bad;
    bad.extremumSlip = 0.0f;
    w->SetForwardFriction(bad);
    // One error for each refused call: two radii, the NaN torque, the infinite angle, the zero
    // mass and the curve whose extremum slip is zero. The getters below then show the earlier
    // values still in force.
    EXPECT_EQ(log.Count("WheelCollider on \"Tire_FL\"", LogLevel::Error), 6);
    EXPECT_EQ(w->radius(), 0.35f);
    EXPECT_EQ(w->motorTorque(), 0.0f);
    EXPECT_EQ(w->forwardFriction().extremumSlip, 0.4f);
    // A negative brake torque is not refused like the values above; its magnitude is stored.
    w->SetBrakeTorque(-50.0f);
    EXPECT_EQ(w->brakeTorque(), 50.0f);
}

// --- the tyre arithmetic ----------------------------------------------------------------------------------------

struct CurveCase {
    float slip;
    float expected;
};

class SlipCurves : public ::testing::TestWithParam<CurveCase> {};

// Default forward curve: extremum (0.4, 1), asymptote (0.8, 0.5).
TEST_P(SlipCurves, DefaultForwardCurve) {
    WheelFrictionCurve curve;
    EXPECT_NEAR(curve.Evaluate(GetParam().slip), GetParam().expected, 1e-4f);
    // The curve depends on the size of the slip alone, so callers must give the force its
    // direction themselves.
    EXPECT_NEAR(curve.Evaluate(-GetParam().slip), GetParam().expected, 1e-4f);
}

// Half way to the extremum, at 0.2, the curve already gives 0.75 where a straight line would give
// 0.5. Half way down, at 0.6, it gives 0.75, midway between 1 and 0.5. Past the asymptote, as at
// 3.0, it stays at 0.5.
INSTANTIATE_TEST_SUITE_P(Points, SlipCurves,
                         ::testing::Values(CurveCase{0.0f, 0.0f}, CurveCase{0.2f, 0.75f}, CurveCase{0.4f, 1.0f},
                                           CurveCase{0.6f, 0.75f}, CurveCase{0.8f, 0.5f}, CurveCase{3.0f, 0.5f}));

TEST(TyreModel, StiffnessScalesTheWholeCurve) {
    WheelFrictionCurve curve;
    curve.stiffness = 2.0f;
    EXPECT_NEAR(curve.Evaluate(0.4f), 2.0f, 1e-5f);
    curve.stiffness = 0.0f;
    EXPECT_EQ(curve.Evaluate(0.4f), 0.0f);
}

// Wheel positions are relative to the centre of mass, which is the origin. x, z and expected need
// equal lengths, because the test sizes its output from x and indexes the others by it.
struct SprungCase {
    const char* name;
    std::vector<float> x, z;
    std::vector<float> expected;
};

class SprungMassCases : public ::testing::TestWithParam<SprungCase> {};

TEST_P(SprungMassCases, SharesBalanceOnTheCentreOfMass) {
    const SprungCase& c = GetParam();
    std::vector<float> out(c.x.size());
    Detail::SprungMasses(c.x.data(), c.z.data(), c.x.size(), 1000.0f, out.data());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 0.5f) << c.name << " wheel " << i;
}

// In "centre forward" the front axle is 0.5 from the centre and the rear 1.5, so the front takes
// 1.5 / 2 of 1000: 375 per wheel. With "centre outside the base" no split can balance, and the
// wheels share equally. In each layout the shares still add up to the whole mass, within rounding.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SprungMassCases,
    ::testing::Values(SprungCase{"square", {-1, 1, -1, 1}, {1, 1, -1, -1}, {250, 250, 250, 250}},
                      SprungCase{"centre forward", {-1, 1, -1, 1}, {0.5f, 0.5f, -1.5f, -1.5f}, {375, 375, 125, 125}},
                      SprungCase{"bike", {0, 0}, {1, -3}, {750, 250}},
                      SprungCase{"one wheel", {0}, {2}, {1000}},
                      SprungCase{"centre outside the base", {-1, 1}, {1, 1}, {500, 500}},
                      SprungCase{"six wheels", {-1, 1, -1, 1, -1, 1}, {1, 1, 0, 0, -1, -1},
                                 {166.7f, 166.7f, 166.7f, 166.7f, 166.7f, 166.7f}}),
    [](const ::testing::TestParamInfo<SprungCase>& info) {
        // GoogleTest does not accept spaces in parameter names, so "six wheels" becomes
        // "six_wheels".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(TyreModel, BrakeLocksTheWheelOnlyWhenStrongEnough) {
    Detail::TyreInput in;
    in.radius = 0.35f;
    in.wheelInertia = 1.2f;
    in.normalLoad = 3000.0f;
    in.groundSpeedLong = 10.0f;
    // Rolling exactly at the start: 10 / 0.35 is about 28.6 rad/s, so any slip in the result comes
    // from the brake.
    in.spin = 10.0f / 0.35f;
    in.brakeTorque = 100000.0f;
    Detail::TyreOutput out = Detail::SolveTyre(in);
    // Exactly zero: however strong the brake, it may stop the wheel but not turn it backward. A
    // stopped wheel at 10 m/s has a slip of (0 - 10) / 10 = -1.
    EXPECT_EQ(out.spin, 0.0f);
    EXPECT_NEAR(out.slipLong, -1.0f, 1e-4f);
    EXPECT_LT(out.forceLong, -1000.0f);  // skidding: the asymptote's grip, backward
    // A weak brake only slows the spin.
    in.brakeTorque = 50.0f;
    // The first result was not written back to the input, so this call starts again from the
    // rolling spin.
    out = Detail::SolveTyre(in);
    EXPECT_GT(out.spin, 20.0f);
    EXPECT_LT(out.spin, in.spin);
}

TEST(TyreModel, FreeWheelRollsWithTheGroundAndMotorTorqueSpinsItUp) {
    Detail::TyreInput in;
    in.radius = 0.5f;
    in.wheelInertia = 2.5f;
    in.normalLoad = 3000.0f;
    in.groundSpeedLong = 5.0f;
    in.spin = 10.0f;  // rolling exactly
    Detail::TyreOutput out = Detail::SolveTyre(in);
    EXPECT_NEAR(out.spin, 10.0f, 0.01f);
    // The allowance of 15 N is half a percent of the 3000 N load.
    EXPECT_NEAR(out.forceLong, 0.0f, 15.0f);
    in.motorTorque = 500.0f;
    out = Detail::SolveTyre(in);
    EXPECT_GT(out.spin, 10.0f);
    EXPECT_GT(out.forceLong, 0.0f);
    EXPECT_GT(out.slipLong, 0.0f);
    // Sideways motion gives a force against it, limited by the curve.
    in.groundSpeedLat = 2.0f;
    out = Detail::SolveTyre(in);
    EXPECT_LT(out.forceLat, 0.0f);
    // The load times a peak grip of 1.0 is the most the tyre can push sideways. The sideways slip
    // below is the angle between travel and wheel plane: atan2(2, 5), about 0.38 rad.
    EXPECT_LE(std::abs(out.forceLat), 3000.0f * 1.0f + 1e-3f);
    EXPECT_NEAR(out.slipLat, std::atan2(2.0f, 5.0f), 1e-5f);
}

}  // namespace
}  // namespace Engine::Testing
