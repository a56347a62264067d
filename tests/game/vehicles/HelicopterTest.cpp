// The helicopter through the player loop: the 5 s of cabin time, the 10 s spin-up, lift, the ceiling, tilt
// limits, the yaw toward the camera, exits on the ground and in the air, the guns, and the templates that lack
// a part.
#include "tests/game/vehicles/HeavyWorld.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VehicleTest;
using Engine::Vector3;
using Game::Vehicle::HelicopterController;
using Game::Vehicle::HelicopterGunController;

namespace {

// The helpers build on each other: Airborne calls Enter and then Lift. Lift waits until the
// controller reports it can fly, so it needs a helicopter that has been entered. The vehicle comes
// back through the reference parameter, the controller as the result.
class HelicopterTest : public HeavyWorld {
protected:
    HelicopterController* Enter(DrivableHelicopter*& heli, const char* name = "TestHeli", const Vector3& at = {0, 0, 0}) {
        heli = Take<DrivableHelicopter>(name, at);
        // Half a second to settle on the ground before the hero gets in.
        RunFor(0.5);
        EnterAsHero(heli);
        // Null if the vehicle carries some other kind of controller, which is why several tests
        // assert the result first.
        return dynamic_cast<HelicopterController*>(heli->Controller());
    }
    // Entered, spun up and lifted clear of the ground, the camera behind it.
    HelicopterController* Airborne(DrivableHelicopter*& heli, const Vector3& at = {0, 0, 0}) {
        // The camera stands 12 behind and 3 above, looking along +z, the way the helicopter faces.
        // The yaw toward the camera then has nothing to correct, and the climb stays straight.
        Look(at + Vector3(0, 3, -12), at + Vector3(0, 3, 100));
        HelicopterController* controller = Enter(heli, "TestHeli", at);
        Lift(controller);
        return controller;
    }
    // Waits out the cabin and the spin-up, then climbs for a second.
    void Lift(HelicopterController* controller) {
        while (!controller->AvaibleToFly()) Step();
        Axis("Vertical_Heli", 1.0f);
        // Gives up after 500 steps, 10 s at 0.02 s each, without failing. Callers therefore assert
        // that the helicopter is off the ground before they go on.
        for (int i = 0; i < 500 && controller->IsGrounded(); ++i) Step();
        RunFor(1.0);
        Axis("Vertical_Heli", 0.0f);
    }
};

}  // namespace

TEST_F(HelicopterTest, NoReactionForFiveSecondsThenTenSecondsOfSpinUpBeforeLift) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Enter(heli);
    ASSERT_NE(controller, nullptr);
    // Both axes are held at full from the start, to show that input has no effect during the cabin
    // time.
    Axis("Vertical_Heli", 1.0f);
    Axis("Vertical", 1.0f);
    const float start = Engine::Time::time();
    // Stops a little short of 5 s so that step rounding cannot fail the loop. The next one allows
    // up to 5.1 s, and together they pin the start of control to that gap.
    while (Engine::Time::time() - start < 4.95f) {
        Step();
        EXPECT_FALSE(controller->IsInitialized);
        EXPECT_FLOAT_EQ(heli->CurrentBladesRotateSpeed(), 0.0f) << "the rotor waits for the cabin";
    }
    while (!controller->IsInitialized) {
        Step();
        ASSERT_LT(Engine::Time::time() - start, 5.1f) << "control starts 5 s after entry";
    }
    EXPECT_FLOAT_EQ(heli->MainRigidbody()->angularDrag(), controller->RigidbodyAngularDrag);
    const float spinStart = Engine::Time::time();
    while (true) {
        Step();
        // Leaves before the checks below, which hold only for steps where the rotor is still too
        // slow: gravity is switched off as soon as flight becomes possible.
        if (controller->AvaibleToFly()) break;
        EXPECT_TRUE(heli->MainRigidbody()->useGravity()) << "no lift before the rotor is fast enough";
        EXPECT_FLOAT_EQ(controller->VerticalForce(), 0.0f);
        ASSERT_LT(Engine::Time::time() - spinStart, 11.0f);
    }
    // The tolerance of 0.03 s is one and a half steps, enough for the moment of readiness to fall
    // between two steps.
    EXPECT_NEAR(Engine::Time::time() - spinStart, 10.0f, 0.03f) << "one unit of rotor speed per second";
    EXPECT_FALSE(heli->MainRigidbody()->useGravity());
    EXPECT_NEAR(heli->CurrentBladesRotateSpeed(), 10.0f, 0.03f);
    EXPECT_NEAR(heli->MainRigidbody()->drag(), 0.5f, 0.01f) << "drag follows the rotor: 10 of 20";
}

TEST_F(HelicopterTest, LiftGrowsByTwoTenthsPerStepToTwentyAndTheCeilingForcesItDown) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Enter(heli);
    // The cabin time plus the spin-up, with 0.1 s to spare.
    RunFor(5.0 + 10.1);
    ASSERT_TRUE(controller->AvaibleToFly());
    Axis("Vertical_Heli", 1.0f);
    float previous = controller->VerticalForce();
    // At 0.2 a step, 20 / 0.2 = 100 steps bring the force from zero exactly to its limit, and min
    // covers the last step if rounding gets there early.
    for (int i = 0; i < 100; ++i) {
        Step();
        EXPECT_NEAR(controller->VerticalForce(), std::min(20.0f, previous + 0.2f), 1e-3f) << "step " << i;
        previous = controller->VerticalForce();
    }
    EXPECT_FLOAT_EQ(controller->VerticalForce(), 20.0f);
    EXPECT_GT(heli->transform()->position().y, 3.0f) << "it lifted off";

    // Released: the lift decays by the step time's share each step.
    Axis("Vertical_Heli", 0.0f);
    // One step of 0.02 s takes 2 percent: 20 becomes 19.6.
    Step();
    EXPECT_NEAR(controller->VerticalForce(), 20.0f * (1.0f - 0.02f), 1e-3f);
    // Pushed down while climbing: six times faster.
    Axis("Vertical_Heli", -1.0f);
    // Read again because the release has already lowered it. Six times the share is 0.12, so 19.6
    // drops to about 17.25.
    const float climbing = controller->VerticalForce();
    Step();
    EXPECT_NEAR(controller->VerticalForce(), climbing * (1.0f - 0.12f), 1e-3f);

    Axis("Vertical_Heli", 1.0f);
    // Moved there directly instead of flying up. The axis is still at full, so the force of -20
    // after a single step shows that the ceiling overrides the stick at once, without a gradual
    // change.
    heli->MainRigidbody()->SetPosition({0, 201.0f, 0});
    Step();
    EXPECT_FLOAT_EQ(controller->VerticalForce(), -20.0f) << "no climbing above 200";
}

TEST_F(HelicopterTest, TiltStaysWithinThirtyDegreesAndReleasedSticksLevelIt) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Airborne(heli, {0, 0, 0});
    ASSERT_FALSE(controller->IsGrounded());
    Axis("Vertical_Heli", 0.3f);
    Axis("Vertical", 1.0f);
    // Stick to the left gives a positive roll angle, hence +30 for both tilts below.
    Axis("Horizontal", -1.0f);
    // The limit is checked on each of the 60 steps, so an overshoot that later settles back would
    // be caught too.
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_LE(std::abs(controller->XTiltAngle()), 30.0f);
        EXPECT_LE(std::abs(controller->ZTiltAngle()), 30.0f);
    }
    EXPECT_FLOAT_EQ(controller->XTiltAngle(), 30.0f);
    EXPECT_FLOAT_EQ(controller->ZTiltAngle(), 30.0f);
    const Vector3 euler = heli->transform()->localEulerAngles();
    // Euler angles wrap at 360, so the difference is taken with DeltaAngle and not by subtraction.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(euler.x, 30.0f), 0.0f, 0.5f) << "the body shows the pitch";
    const Vector3 velocity = heli->MainRigidbody()->velocity();
    EXPECT_GT(Vector3::Dot(velocity, heli->transform()->forward()), 1.0f) << "pitched forward, it moves forward";

    Axis("Vertical", 0.0f);
    Axis("Horizontal", 0.0f);
    // Levelling is gradual: after 4 s the test asks only for less than half the limit, 15 degrees.
    RunFor(4.0);
    EXPECT_LT(std::abs(controller->XTiltAngle()), 30.0f * 0.5f) << "released sticks level it";
    EXPECT_LT(std::abs(controller->ZTiltAngle()), 30.0f * 0.5f);
}

TEST_F(HelicopterTest, YawsTowardWhereTheCameraLooks) {
    struct Case {
        const char* what;
        float lookX;  // where the camera looks, beside the helicopter's forward (+z)
        int expectedSign;
    };
    // A positive sign stands for a growing heading, a turn to the right.
    for (const Case& c : {Case{"camera to the left", -60.0f, -1}, Case{"camera to the right", 60.0f, 1}, Case{"camera ahead", 0.0f, 0}}) {
        SCOPED_TRACE(c.what);
        DrivableHelicopter* heli = nullptr;
        // Three times lookX places the runs at x = -180, 180 and 0, so a helicopter left over from
        // an earlier run is not in the way.
        HelicopterController* controller = Airborne(heli, {c.lookX * 3.0f, 0, 0});
        ASSERT_FALSE(controller->IsGrounded());
        // Spin left from the climb would add to the measured turn.
        heli->MainRigidbody()->SetAngularVelocity(Vector3::zero);
        const Vector3 at = heli->transform()->position();
        const float headingBefore = heli->transform()->eulerAngles().y;
        // From 10 behind to 100 ahead and 60 aside, the view points about 29 degrees off the nose
        // (60 over 110). More than 2 degrees of turn in half a second is enough to show the
        // direction.
        Look(at - Vector3::forward * 10.0f, at + Vector3(c.lookX, 0, 100.0f));
        RunFor(0.5);
        // DeltaAngle keeps the sign across the wrap: from 0 to 350 it gives -10, a turn to the
        // left.
        const float turned = Engine::Mathf::DeltaAngle(headingBefore, heli->transform()->eulerAngles().y);
        if (c.expectedSign == 0) {
            EXPECT_NEAR(turned, 0.0f, 1.0f);
        } else {
            EXPECT_GT(turned * static_cast<float>(c.expectedSign), 2.0f) << "turned " << turned;
        }
        // Clears the hub's flag so that the hero can enter the next helicopter. The 1.5 s
        // afterwards outlasts the 1 s cabin exit.
        hub->inVehicle = false;
        heli->GetOut();
        RunFor(1.5);
    }
}

TEST_F(HelicopterTest, LeftInTheAirItHangsThenRollsAndFallsAfterTwoPointSevenSeconds) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Airborne(heli);
    ASSERT_FALSE(controller->IsGrounded());
    Engine::RigidBody* body = heli->MainRigidbody();
    // Stopped first, so that the sideways speed measured later comes from the push and not from
    // the climb.
    body->SetVelocity(Vector3::zero);
    heli->GetOut();
    EXPECT_FALSE(body->useGravity()) << "it hangs where it was left";
    // Taken before the roll, which would turn this axis away from the direction of the push.
    const Vector3 right = heli->transform()->right();
    // 2.6 s and then 0.15 s bracket the 2.7 s: gravity is still off before it and on after it.
    RunFor(2.6);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(events->gotOut.size(), 1u) << "the cabin closed after its 1 s";
    RunFor(0.15);
    EXPECT_TRUE(body->useGravity()) << "evacuation after 2.7 s";
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
    EXPECT_GT(Vector3::Dot(body->velocity(), right), 1.0f) << "pushed to its right";
    RunFor(1.0);
    EXPECT_LT(body->velocity().y, -2.0f) << "and falls";
}

TEST_F(HelicopterTest, LeftOnTheGroundItStandsWithTheRotorCappedAtTen) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Enter(heli);
    // No lift is asked for, so it stays down while the rotor runs for about 14 s, well past 10.
    // Only then can the cap be seen when the pilot leaves.
    RunFor(5.0 + 14.0);
    ASSERT_TRUE(controller->IsGrounded());
    ASSERT_GT(heli->CurrentBladesRotateSpeed(), 13.0f);
    heli->GetOut();
    // Checked without a step in between, so the drop to 10 has to happen inside GetOut and cannot
    // be ordinary winding down.
    EXPECT_LE(heli->CurrentBladesRotateSpeed(), 10.0f);
    EXPECT_TRUE(heli->MainRigidbody()->useGravity());
    RunFor(3.0);
    EXPECT_LT(heli->transform()->position().y, 0.5f);
    EXPECT_LT(heli->CurrentBladesRotateSpeed(), 10.0f) << "without a controller the rotor winds down";
    EXPECT_EQ(heli->Controller(), nullptr);
}

TEST_F(HelicopterTest, RocketsLeaveEachPointInTurnAndTheGunsWaitForFlight) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Enter(heli);
    auto* guns = heli->gunControllerLocal.Get();
    ASSERT_NE(guns, nullptr);
    ASSERT_NE(guns->Launcher(), nullptr);
    ASSERT_NE(guns->Minigun(), nullptr);
    EXPECT_EQ(guns->Minigun()->transform()->parent(), heli->MinigunPoint.Get());
    // Held through the 5 s of cabin time and half a second of spin-up on the ground. A
    // lastAttackTime still at 0 means no shot was fired.
    Hold("Fire2", true);
    Hold("Fire", true);
    RunFor(5.5);
    EXPECT_FLOAT_EQ(guns->Launcher()->lastAttackTime, 0.0f) << "no shot on the ground or during the cabin time";
    EXPECT_FLOAT_EQ(guns->Minigun()->lastAttackTime, 0.0f);
    Hold("Fire2", false);
    Hold("Fire", false);
    Lift(controller);
    ASSERT_FALSE(controller->IsGrounded());

    Hold("Fire2", true);
    std::vector<std::string> muzzles;
    float lastShot = guns->Launcher()->lastAttackTime;
    // A changed lastAttackTime marks a shot, and the muzzle is read right after it, before the
    // next shot can replace it. Three shots have two gaps; even at 0.3 + 1.0 s each that is 2.6 s,
    // within the 4 s of 200 steps.
    for (int i = 0; i < 200 && muzzles.size() < 3; ++i) {
        Step();
        if (guns->Launcher()->lastAttackTime != lastShot) {
            lastShot = guns->Launcher()->lastAttackTime;
            muzzles.push_back(guns->Launcher()->Muzzle->gameObject()->name());
        }
    }
    EXPECT_EQ(muzzles, (std::vector<std::string>{"RocketLeft", "RocketRight", "RocketLeft"})) << "in turn, wrapping";
    Hold("Fire2", false);
    Hold("Fire", true);
    RunFor(0.3);
    EXPECT_GT(guns->Minigun()->lastAttackTime, 0.0f) << "the minigun fires in flight";
    Hold("Fire", false);

    heli->GetOut();
    // The vehicle drops its reference, yet guns can still be read below because the object is
    // deactivated for reuse and not destroyed.
    EXPECT_EQ(heli->gunControllerLocal.Get(), nullptr);
    EXPECT_FALSE(guns->gameObject()->activeSelf()) << "the gun went back to its pool";
}

TEST_F(HelicopterTest, ShotsAimedBehindLeaveToTheFront) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Airborne(heli);
    ASSERT_FALSE(controller->IsGrounded());
    auto* guns = heli->gunControllerLocal.Get();
    // The camera goes 30 ahead and 15 up, aimed at a point 100 behind at the same height, so the
    // line of sight runs opposite to the nose and passes above the body.
    const Vector3 at = heli->transform()->position();
    // The camera ahead of the helicopter, looking back past it.
    Look(at + heli->transform()->forward() * 30.0f + Vector3::up * 15.0f, at - heli->transform()->forward() * 100.0f + Vector3::up * 15.0f);
    Hold("Fire", true);
    Step();
    Hold("Fire", false);
    ASSERT_GT(guns->Minigun()->lastAttackTime, 0.0f);
    // For unit vectors a dot product above 0.5 means within 60 degrees of the nose, although the
    // camera points the other way.
    EXPECT_GT(Vector3::Dot(guns->Minigun()->LastHitDirectionVector, heli->transform()->forward()), 0.5f);
}

TEST_F(HelicopterTest, WithoutCabinModelTheExitCompletesAtOnce) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Enter(heli, "TestHeliBare");
    ASSERT_NE(controller, nullptr);
    // Past the cabin time, so control has already started when the pilot leaves.
    RunFor(6.0);
    heli->GetOut();
    // No step runs between GetOut and this check. With the cabin parts, the event comes only after
    // their 1 s.
    EXPECT_EQ(events->gotOut.size(), 1u) << "the exit event is not lost";
    EXPECT_FALSE(controller->gameObject()->activeSelf()) << "the controller went back to its pool";
}

TEST_F(HelicopterTest, WithoutHelicopterControllerTheDragStaysFinite) {
    Engine::Templates::Register("TestHeliWrongController", [](Engine::GameObject& root) {
        root.SetLayer(kBigDynamic);
        root.AddComponent<Engine::RigidBody>()->SetMass(2000.0f);
        auto* heli = root.AddComponent<DrivableHelicopter>();
        // A car's controller gives no rotor limit, so maxBladeRotateSpeed stays 0. The speed of 5
        // set below would then make the ratio 5 / 0, infinite, and spoil the drag; the test
        // expects 0 for both.
        heli->VehicleControllerPrefab = Engine::Templates::Get("TestCarController");
        AddShell(root, {2.4f, 2.2f, 8.0f});
        Point(root.transform(), "Blades", {0, 2.5f, 0})->gameObject()->AddComponent<Engine::AudioSource>();
    });
    auto* heli = Take<DrivableHelicopter>("TestHeliWrongController");
    ASSERT_NE(heli, nullptr);
    EXPECT_FLOAT_EQ(heli->maxBladeRotateSpeed, 0.0f);
    heli->SetCurrentBladesRotateSpeed(5.0f);
    Step();
    EXPECT_TRUE(std::isfinite(heli->MainRigidbody()->drag()));
    EXPECT_FLOAT_EQ(heli->MainRigidbody()->drag(), 0.0f);
    EXPECT_FLOAT_EQ(heli->BladeRatio(), 0.0f);
}

TEST_F(HelicopterTest, FlyingWithoutThePanelRaisesNoErrors) {
    // Capturing starts before the entry, so messages from the cabin time and the spin-up are
    // covered as well as those in flight.
    Engine::Testing::LogCapture log;
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Airborne(heli);
    ASSERT_FALSE(controller->IsGrounded());
    RunFor(1.0);
    EXPECT_FALSE(log.Contains("HelicopterControlPanel is not initialized"));
}

TEST_F(HelicopterTest, EnteringEndsTheWaterCheckAndOpensTheCabin) {
    DrivableHelicopter* heli = nullptr;
    HelicopterController* controller = Enter(heli);
    // Enter has let the vehicle run for half a second before boarding, so a routine started at
    // spawn has had time to be running.
    EXPECT_EQ(heli->runningRoutineCount(), 0) << "the water check stops on entry";
    // The controller holds its parts by a more general type, and the cast confirms that the
    // helicopter's own kind arrived there.
    auto* parts = dynamic_cast<Game::Vehicle::HelicopterSpecific*>(controller->VehicleSpecific.Get());
    ASSERT_NE(parts, nullptr);
    EXPECT_TRUE(parts->CabinAnimator->GetBool("EnterIn")) << "the cabin opens for the entry";
}
