// The bicycle through the player loop: the seating locks the controls until "Sit", pedalling drains stamina
// and stops at 10, the animator's parameters follow the ride, the hop needs the rear wheel on the ground, the
// rider is thrown off from 14.8, and the crash trigger ignores sensors and the hero.
#include "tests/game/vehicles/TwoWheelerWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Vehicle::VehicleType;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class BicycleTest : public TwoWheelerWorld {};

}  // namespace

TEST_F(BicycleTest, SeatingLocksTheControlsUntilTheRiderSits) {
    auto* bike = Take<DrivableBike>("TestBicycle");
    RunFor(0.3);
    EnterAsHero(bike);
    SeatHero();
    auto* controller = dynamic_cast<BikeController*>(bike->Controller());
    ASSERT_NE(controller, nullptr);
    Engine::Animator* animator = bike->animator();
    // The crashed flag doubles as the control lock: it is set here although nothing has been hit,
    // and it drops once "Sit" is set.
    EXPECT_TRUE(controller->crashed);
    Axis("Vertical", 1.0f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(controller->MotorInput, 0.0f) << "no pedalling while he sits down";
    EXPECT_FALSE(animator->GetBool("Enter"));
    // At 0.3 s "Enter" must still be false, so the extra 0.1 s covers the two further frames it
    // needs.
    RunFor(0.1);
    EXPECT_TRUE(animator->GetBool("Enter")) << "0.3 s and two frames after get-in";
    EXPECT_FALSE(animator->GetBool("Sit"));
    RunFor(0.5);
    EXPECT_TRUE(animator->GetBool("Sit")) << "TimeToSit later";
    EXPECT_FALSE(controller->crashed);
    // One more step lets the throttle held since before the seating reach MotorInput now that the
    // lock is gone.
    Step();
    EXPECT_FLOAT_EQ(controller->MotorInput, 1.0f);
}

TEST_F(BicycleTest, AnimatorParametersFollowTheRide) {
    DrivableBike* bike = nullptr;
    BikeController* controller = RideBicycle(bike);
    ASSERT_NE(controller, nullptr);
    Engine::Animator* animator = bike->animator();
    Axis("Vertical", 1.0f);
    Axis("Horizontal", -0.5f);
    RunFor(1.0);
    EXPECT_GT(controller->Speed, 5.0f);
    // The parameter is a tenth of the speed, so a speed of 20 gives 2.0; the tolerance of 0.05
    // allows half a unit of speed.
    EXPECT_NEAR(animator->GetFloat("Speed"), controller->Speed * 4.0f / 40.0f, 0.05f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Steer"), 0.25f);
    EXPECT_EQ(animator->GetInteger("Direction"), 1);
    const float faster = animator->GetFloat("Speed");
    RunFor(1.0);
    EXPECT_GT(animator->GetFloat("Speed"), faster) << "the pedalling follows the speed";

    struct Case {
        float throttle;
        int direction;
    };
    // Only a full axis counts as a direction: 0.9 and -0.9 both give 0, where rounding would give
    // 1 and -1. Keep -1.0 last, because the reversing check below runs on with the axis this loop
    // leaves behind.
    for (const Case c : {Case{0.9f, 0}, Case{-0.9f, 0}, Case{-1.0f, -1}}) {
        Axis("Vertical", c.throttle);
        Step();
        EXPECT_EQ(animator->GetInteger("Direction"), c.direction) << c.throttle;
    }
    // The bike is still rolling forward from two seconds of pedalling, so it needs time to stop
    // before it can reverse.
    RunFor(5.0);
    EXPECT_TRUE(controller->reversing);
    EXPECT_TRUE(animator->GetBool("Revers"));
    EXPECT_FLOAT_EQ(controller->RearWheelCollider->motorTorque(), -1500.0f / 5.0f) << "a fifth of the torque backwards";

    bike->GetOut();
    EXPECT_FALSE(animator->enabled()) << "the animator is reset and off";
}

TEST_F(BicycleTest, NoPedallingAtTenStaminaButBrakingAndSteeringStillWork) {
    DrivableBike* bike = nullptr;
    BikeController* controller = RideBicycle(bike);
    ASSERT_NE(controller, nullptr);
    auto& stamina = hero->stats.stamina;
    // Two points above the floor of 10, so pedalling uses them up within the 2.5 s the test runs.
    stamina.Setup(12.0f, 100.0f);
    Axis("Vertical", 1.0f);
    Axis("Horizontal", 1.0f);
    RunFor(1.0);
    EXPECT_LT(stamina.Current, 12.0f) << "pedalling costs stamina";
    RunFor(1.5);
    EXPECT_LE(stamina.Current, 10.0f);
    EXPECT_FLOAT_EQ(controller->MotorInput, 0.0f) << "exhausted";
    EXPECT_FLOAT_EQ(controller->RearWheelCollider->motorTorque(), 0.0f);
    // Full steering input still turns the front wheel to 40 degrees while the rear wheel gets no
    // torque.
    EXPECT_FLOAT_EQ(controller->FrontWheelCollider->steerAngle(), 40.0f);
    Axis("Vertical", -1.0f);
    Step();
    EXPECT_TRUE(controller->brakingNow);
}

TEST_F(BicycleTest, JumpNeedsTheRearWheelOnTheGround) {
    DrivableBike* bike = nullptr;
    BikeController* controller = RideBicycle(bike);
    ASSERT_NE(controller, nullptr);
    hero->stats.stamina.Setup(50.0f, 100.0f);
    jump->Pressed();
    Step();
    jump->Released();
    // A hop costs 3 points, 50 - 3 = 47. The throttle stays untouched, so no pedalling cost blurs
    // the exact figure.
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, 47.0f);
    RunFor(0.1);
    const float y = bike->transform()->position().y;
    EXPECT_GT(y, 0.1f) << "it hopped";
    // Guards the second press: unchanged stamina proves the ground rule only if the wheel really
    // is in the air at that moment.
    EXPECT_FALSE(controller->RearWheelCollider->isGrounded());
    jump->Pressed();
    Step();
    jump->Released();
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, 47.0f) << "no second hop in the air";
}

TEST_F(BicycleTest, RiderIsThrownOffFromFourteenPointEight) {
    // The values sit just under the limit, on it, and on it with the sign turned, so the limit is
    // inclusive and works on the absolute speed.
    for (const float impact : {14.7f, 14.8f, -14.8f}) {
        SCOPED_TRACE(impact);
        DrivableBike* bike = nullptr;
        BikeController* controller = RideBicycle(bike, {0, 0, 6.0f * impact});
        ASSERT_NE(controller, nullptr);
        controller->DropFromSpeed(impact);
        EXPECT_EQ(controller->crashed, std::abs(impact) >= 14.8f) << "the controls lock at once";
        // The lock is set inside the call, but the rider leaves the bike only later in the loop,
        // hence the short run before the other checks.
        RunFor(0.1);
        if (std::abs(impact) < 14.8f) {
            EXPECT_TRUE(hub->inVehicle);
            // Below the limit nobody throws the rider off, so he is taken out by hand and the hub
            // flag cleared; the next round has to start with a hero on foot.
            bike->GetOut();
            hub->inVehicle = false;
        } else {
            EXPECT_FALSE(hub->inVehicle);
            EXPECT_EQ(bike->Controller(), nullptr);
            EXPECT_EQ(hero->transform()->parent(), nullptr);
            EXPECT_FLOAT_EQ(bike->MainRigidbody()->mass(), 18.0f) << "the body's own mass is back";
        }
        hero->transform()->SetParent(nullptr, true);
    }
}

TEST_F(BicycleTest, CrashTriggerIgnoresSensorsAndTheHero) {
    DrivableBike* bike = nullptr;
    BikeController* controller = RideBicycle(bike);
    ASSERT_NE(controller, nullptr);
    auto* trigger = bike->BikeTrigger.Get();
    EXPECT_TRUE(trigger->enabled());
    GameObject* sensor = CreateObject("Sensor");
    sensor->SetLayer(kCollisionSensor);
    auto* sensorBox = sensor->AddComponent<Engine::BoxCollider>();
    // The callback is called directly, so the colliders need no position or real overlap. The two
    // harmless contacts come first, because the post ends the ride and switches the trigger off.
    trigger->OnTriggerEnter(*sensorBox);
    auto* heroBox = hero->gameObject()->AddComponent<Engine::BoxCollider>();
    trigger->OnTriggerEnter(*heroBox);
    RunFor(0.1);
    EXPECT_TRUE(hub->inVehicle);
    GameObject* post = CreateObject("Post");
    post->SetLayer(kSimpleStatic);
    trigger->OnTriggerEnter(*post->AddComponent<Engine::BoxCollider>());
    RunFor(0.1);
    EXPECT_FALSE(hub->inVehicle) << "an obstacle throws him off";
    EXPECT_FALSE(trigger->enabled()) << "off once he is out";
}

TEST_F(BicycleTest, TakeFromThePoolSetsNothingUp) {
    auto* bike = Take<DrivableBike>("TestBicycle");
    EXPECT_EQ(bike->GetVehicleType(), VehicleType::Bicycle);
    EXPECT_TRUE(bike->IsControlsPlayerAnimations());
    EXPECT_FALSE(bike->HasEnterAnimation());
    EXPECT_EQ(bike->WaterSensor.Get(), nullptr) << "no water sensor looked up";
    // The bike is neither entered nor stepped here. A centre of mass height within 0.05 of 0.45
    // would mean that the setup had already run.
    EXPECT_GT(std::abs(bike->MainRigidbody()->centerOfMass().y - 0.45f), 0.05f) << "no centre of mass applied";
}
