// The tank through the player loop: the row torques for throttle and steering, the hold brake, the speed
// limits (the tank's own top speed times the hero's driving stat), the turret's hinge and the barrel's limits
// while it aims, the cannon's recoil, reload and blast, crushing, leaving the tank, and a template with too few
// wheels.
#include "tests/game/vehicles/HeavyWorld.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VehicleTest;
using Engine::Vector3;
using Game::Vehicle::TankController;
using Game::Vehicle::TankGunController;

namespace {

// Adds only entry and wheel-reading helpers to the heavy-vehicle world. The tests steer through
// the named input axes and then read the wheel colliders, so what they check is the whole path
// from input to torque.
class TankTest : public HeavyWorld {
protected:
    // Takes a tank from the pool and gives it one second to settle on its suspension before the
    // hero gets in. The out parameter is set before anything else, and the result is null when the
    // tank ends up without a TankController.
    TankController* Enter(DrivableTank*& tank, const char* name = "TestTank", const Vector3& at = {0, 0, 0}) {
        tank = Take<DrivableTank>(name, at);
        RunFor(1.0);
        EnterAsHero(tank);
        return dynamic_cast<TankController*>(tank->Controller());
    }
    // The first wheel stands for its whole row here, so the row must not be empty. The first test
    // below checks each wheel, which is what makes this shortcut fair.
    static float Torque(const std::vector<Engine::Ref<Engine::WheelCollider>>& row) { return row.front()->motorTorque(); }
    static float Brake(const std::vector<Engine::Ref<Engine::WheelCollider>>& row) { return row.front()->brakeTorque(); }
};

}  // namespace

TEST_F(TankTest, RowTorquesFollowThrottlePlusOrMinusSteering) {
    struct Case {
        const char* what;
        float throttle, steer;
        float left, right;  // in units of EngineTorque
    };
    // Tanks from earlier cases stay in the world after the hero leaves them, so each case gets its
    // own spot, 12 m further along x.
    float x = 0.0f;
    // The left row takes throttle plus steer and the right row throttle minus steer, both held to
    // one EngineTorque of 250. Throttle 1 with steer 0.5 would give 1.5 on the left, which is cut
    // to 1, so the rows get 250 and 125.
    for (const Case& c : {Case{"full throttle", 1.0f, 0.0f, 1.0f, 1.0f}, Case{"turn on the spot right", 0.0f, 1.0f, 1.0f, -1.0f},
                          Case{"turn on the spot left", 0.0f, -1.0f, -1.0f, 1.0f}, Case{"throttle and steer", 1.0f, 0.5f, 1.0f, 0.5f}}) {
        SCOPED_TRACE(c.what);
        DrivableTank* tank = nullptr;
        TankController* controller = Enter(tank, "TestTank", {x, 0, 0});
        x += 12.0f;
        ASSERT_NE(controller, nullptr);
        Axis("Vertical", c.throttle);
        Axis("Horizontal", c.steer);
        Step(2);  // the inputs of one step drive the next
        for (const auto& wheel : tank->WheelCollidersLeft) EXPECT_NEAR(wheel->motorTorque(), c.left * 250.0f, 1e-3f);
        for (const auto& wheel : tank->WheelCollidersRight) EXPECT_NEAR(wheel->motorTorque(), c.right * 250.0f, 1e-3f);
        // An axis keeps its value until it is set again, so both go back to zero before the next
        // tank is entered.
        Axis("Vertical", 0.0f);
        Axis("Horizontal", 0.0f);
        tank->GetOut();
        Step();
    }
}

TEST_F(TankTest, DrivesForwardAndTurnsOnTheSpot) {
    DrivableTank* tank = nullptr;
    Enter(tank);
    Axis("Vertical", 1.0f);
    RunFor(3.0);
    EXPECT_GT(tank->transform()->position().z, 2.0f) << "forward along +z";
    Axis("Vertical", 0.0f);
    tank->GetOut();

    DrivableTank* turning = nullptr;
    Enter(turning, "TestTank", {20, 0, 0});
    // Heading and position are read after Enter, so the settling on the suspension does not count
    // as movement.
    const float heading = turning->transform()->eulerAngles().y;
    const Vector3 at = turning->transform()->position();
    Axis("Horizontal", 1.0f);
    RunFor(2.0);
    // DeltaAngle gives the shortest signed difference, so a turn from 350 to 20 degrees counts as
    // 30 and not as -330.
    EXPECT_GT(Engine::Mathf::DeltaAngle(heading, turning->transform()->eulerAngles().y), 10.0f) << "turned right";
    EXPECT_LT(Vector3::Distance(at, turning->transform()->position()), 1.0f) << "on the spot";
}

TEST_F(TankTest, IdleBelowTwentyFiveHoldsWithAFifthOfTheBrakeAndSteeringReleasesIt) {
    DrivableTank* tank = nullptr;
    Enter(tank);
    Step(2);
    // With no input the hold brake is 250 / 5 = 50 on both rows. It has to go to zero under
    // steering, or the rows would turn against their own brakes.
    EXPECT_FLOAT_EQ(Brake(tank->WheelCollidersLeft), 250.0f / 5.0f);
    EXPECT_FLOAT_EQ(Brake(tank->WheelCollidersRight), 250.0f / 5.0f);
    Axis("Horizontal", 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(Brake(tank->WheelCollidersLeft), 0.0f) << "steering while idle releases the hold";
}

TEST_F(TankTest, PullingBackWhileRollingFastBrakesThenReverses) {
    DrivableTank* tank = nullptr;
    TankController* controller = Enter(tank);
    Axis("Vertical", 1.0f);
    // Runs on to 60 rpm although the limit for braking is 50, so the wheels are still above 50
    // when the two steps after the pull back are checked. The step count ends the loop if the tank
    // never gets that fast.
    for (int i = 0; i < 400 && tank->WheelCollidersLeft.front()->rpm() <= 60.0f; ++i) Step();
    ASSERT_GT(tank->WheelCollidersLeft.front()->rpm(), 50.0f);
    Axis("Vertical", -0.8f);
    Step(2);
    EXPECT_FALSE(controller->Reversing());
    // While the wheels roll forward, the pull of -0.8 is a brake of 250 * 0.8 = 200. Once
    // Reversing is true the same input becomes a torque of -200, read one step later.
    EXPECT_FLOAT_EQ(Brake(tank->WheelCollidersLeft), 250.0f * 0.8f) << "a brake of the input's share";
    for (int i = 0; i < 500 && !controller->Reversing(); ++i) Step();
    ASSERT_TRUE(controller->Reversing()) << "below 50 rpm it reverses";
    Step();
    EXPECT_NEAR(Torque(tank->WheelCollidersLeft), -250.0f * 0.8f, 1e-3f);
    RunFor(6.0);
    EXPECT_LT(Vector3::Dot(tank->MainRigidbody()->velocity(), tank->transform()->forward()), -0.5f) << "drives backward";
}

TEST_F(TankTest, NoTorqueAboveTheTopSpeed) {
    DrivableTank* tank = nullptr;
    TankController* controller = Enter(tank);
    Axis("Vertical", 1.0f);
    Step(2);
    for (int i = 0; i < 2; ++i) {
        // The body is pushed over the limit by hand instead of waiting for the engine to get
        // there. With a top speed of 60 this sets 60 / 3 + 5 = 25 m/s, and it is set anew before
        // each step. The check on ShownSpeed proves that this counts as too fast before the
        // torques are judged.
        tank->MainRigidbody()->SetVelocity(tank->transform()->forward() * (controller->MaxSpeed / 3.0f + 5.0f));
        Step();
    }
    EXPECT_GT(controller->ShownSpeed(), controller->MaxSpeed);
    EXPECT_FLOAT_EQ(Torque(tank->WheelCollidersLeft), 0.0f);
    EXPECT_FLOAT_EQ(Torque(tank->WheelCollidersRight), 0.0f);
}

TEST_F(TankTest, TopSpeedIsTheTanksTimesTheHerosDrivingStat) {
    struct Case {
        const char* what;
        bool hasRow;
        float stat, top;
    };
    int taken = 0;
    // A stat of 1.25 lifts the tank's 60 to 75. Without a stat row the top speed stays at 60, as
    // if the stat were 1, and does not fall to zero.
    for (const Case& c : {Case{"stat 1", true, 1.0f, 60.0f}, Case{"stat 1.25", true, 1.25f, 75.0f},
                          Case{"no stat row", false, 0.0f, 60.0f}}) {
        if (c.hasRow) {
            SetDrivingStats(c.stat, 1.0f);
        } else {
            hero->stats.upgradeValues.clear();
        }
        DrivableTank* tank = nullptr;
        TankController* controller = Enter(tank, "TestTank", {30.0f * static_cast<float>(taken++), 0, 0});
        ASSERT_NE(controller, nullptr) << c.what;
        EXPECT_FLOAT_EQ(controller->MaxSpeed, c.top) << c.what;
        tank->GetOut();
        // The state of being inside is cleared by hand and the hero is taken off the tank, keeping
        // his world position, so that the next case starts with him outside and on his own.
        hub->inVehicle = false;
        RunFor(0.5);
        hero->transform()->SetParent(nullptr, true);
    }
}

TEST_F(TankTest, TurretTurnsToTheAimWithinItsHingeAndTheBarrelWithinItsLimits) {
    DrivableTank* tank = nullptr;
    Enter(tank);
    auto* gun = tank->gunControll.Get();
    ASSERT_NE(gun, nullptr);
    auto* hinge = tank->Tower->GetComponent<Engine::HingeJoint>();
    ASSERT_TRUE(hinge->useLimits());
    EXPECT_FLOAT_EQ(hinge->limits().min, -160.0f);
    EXPECT_FLOAT_EQ(hinge->limits().max, 160.0f);

    // The camera aims at a point to the tank's right.
    const Vector3 target(40.0f, 0.0f, 10.0f);
    // The target lies 40 m to the right and 10 m ahead, a bearing of about 76 degrees, well inside
    // the hinge's 160.
    Look(Vector3(0, 4, -8), target);
    const float before = tank->Tower->transform()->eulerAngles().y;
    RunFor(3.0);
    const float turned = Engine::Mathf::DeltaAngle(before, tank->Tower->transform()->eulerAngles().y);
    EXPECT_GT(turned, 20.0f) << "the turret swings right toward the aim";
    const Vector3 toTarget = (target - tank->Tower->transform()->position()).normalized();
    // Height is left out of the comparison because the turret only yaws. A dot product above 0.8
    // means within about 37 degrees of the target.
    EXPECT_GT(Vector3::Dot(tank->Tower->transform()->forward(), {toTarget.x, 0, toTarget.z}), 0.8f);

    // Straight behind: the hinge stops it at 160 degrees.
    Look(Vector3(0, 4, 8), Vector3(0, 0, -60));
    RunFor(8.0);
    const float hingeAngle = Engine::Mathf::DeltaAngle(tank->transform()->eulerAngles().y, tank->Tower->transform()->eulerAngles().y);
    // The two degrees above the limit leave room for the give of a physical joint.
    EXPECT_LE(std::abs(hingeAngle), 162.0f);

    struct Case {
        const char* what;
        Vector3 target;
        float pitch;  // local pitch of the barrel, positive down
    };
    // The targets are in the tank's own space. The one below asks for about 76 degrees down and
    // the one above for about 84 up, so both run into the barrel's limits of 10 and -25.
    for (const Case& c : {Case{"far below", Vector3(0, -80, 20), 10.0f}, Case{"far above", Vector3(0, 200, 20), -25.0f}}) {
        SCOPED_TRACE(c.what);
        // MoveBarrel is called directly, with no frames in between, and often enough for the
        // barrel to arrive at its limit.
        for (int i = 0; i < 200; ++i) gun->MoveBarrel(tank->transform()->TransformPoint(c.target));
        const Vector3 e = tank->MainGun->transform()->localEulerAngles();
        // Euler angles may read 335 for a barrel raised by 25 degrees. Measuring from zero with
        // DeltaAngle brings that back to -25.
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, e.x), c.pitch, 0.05f);
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, e.y), 0.0f, 1e-3f) << "no local yaw";
    }
}

TEST_F(TankTest, EachShotKicksTheTurretBackStartsTheRechargeAndItsShellExplodes) {
    DrivableTank* tank = nullptr;
    Enter(tank);
    auto* gun = tank->gunControll.Get();
    auto* cannon = gun->Cannon();
    ASSERT_NE(cannon, nullptr);
    auto* target = TakeCar({0, 0, 25});
    ASSERT_NE(target, nullptr);
    Look(Vector3(0, 4, -8), Vector3(0, 1, 25));
    RunFor(2.0);
    const float health = target->GetVehicleStatus()->Health.Current;
    Hold("Fire", true);
    // One frame with Fire held gives one shot. Fire is then released before the physics step, so
    // the velocity read next comes from a single recoil.
    Frame();
    EXPECT_EQ(gun->Shots(), 1);
    EXPECT_TRUE(cannon->IsRecharging) << "the recharge starts at the shot";
    Hold("Fire", false);
    Step();
    EXPECT_LT(Vector3::Dot(tank->MainRigidbody()->velocity(), tank->Tower->transform()->forward()), -0.2f)
        << "the recoil pushes the turret, and the hull with it, backward";
    Hold("Fire", true);
    RunFor(0.5);
    EXPECT_LT(target->GetVehicleStatus()->Health.Current, health) << "the shell flew into the car ahead and blew up";
    EXPECT_EQ(gun->Shots(), 1) << "holding Fire waits for the recharge";
    // Fire has stayed down since the first check, so the second shot needs no new press. The two
    // counts place the recharge between roughly 0.5 and 1.5 seconds.
    RunFor(1.0);
    EXPECT_EQ(gun->Shots(), 2) << "and fires again once recharged";
    Hold("Fire", false);
    EXPECT_FLOAT_EQ(tankPanel->ReloadIndicator->fillAmount(), cannon->GetRechargeStatus());
}

TEST_F(TankTest, TouchingAVehicleCrushesItAndAWallIsLeftAlone) {
    DrivableTank* tank = nullptr;
    Enter(tank);
    auto* car = TakeCar({0, 0, 8});
    Engine::GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kSimpleStatic);
    wall->transform()->SetPosition({0, 1, -6});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({8, 2, 1});
    RunFor(0.5);
    Axis("Vertical", 1.0f);
    for (int i = 0; i < 300 && !car->GetVehicleStatus()->IsDead(); ++i) Step();
    EXPECT_TRUE(car->GetVehicleStatus()->IsDead()) << "10000 explosion damage";
    EXPECT_EQ(tank->hitTarget.Get(), car);
    Axis("Vertical", -1.0f);
    // Read after the car was crushed, so the comparison covers the drive back toward the wall
    // behind the tank at z = -6.
    const float health = tank->GetVehicleStatus()->Health.Current;
    RunFor(4.0);
    EXPECT_FLOAT_EQ(tank->GetVehicleStatus()->Health.Current, health) << "the tank takes no contact damage";
}

TEST_F(TankTest, LeavingRaisesTheBarrelAndBrakesEveryWheel) {
    DrivableTank* tank = nullptr;
    Enter(tank);
    RunFor(0.5);
    // The gun pointer is fetched before GetOut, because leaving clears gunControll. The object
    // itself lives on, switched off, and can still be asked for its state.
    auto* gun = tank->gunControll.Get();
    tank->GetOut();
    EXPECT_EQ(tank->gunControll.Get(), nullptr);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, tank->MainGun->transform()->eulerAngles().x), -25.0f, 0.05f);
    for (const auto& row : {tank->WheelCollidersLeft, tank->WheelCollidersRight})
        for (const auto& wheel : row) EXPECT_FLOAT_EQ(wheel->brakeTorque(), 2500.0f);
}

TEST_F(TankTest, ARowOfTwoWheelsIsAClearErrorAndTheHeroStaysOutside) {
    // The capture has to exist before the tank is taken, so that an error logged at any point from
    // the pool to the entry is caught.
    Engine::Testing::LogCapture log;
    auto* tank = Take<DrivableTank>("TestTankTwoWheels");
    RunFor(0.5);
    hub->InstantEnterVehicle(tank);
    EXPECT_EQ(tank->Controller(), nullptr);
    EXPECT_FALSE(hub->inVehicle) << "the hero stays outside";
    EXPECT_TRUE(log.Contains("the left wheel row has 2 of the 3 wheel colliders it needs", Engine::LogLevel::Error));
}
