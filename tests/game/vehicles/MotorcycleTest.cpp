// The motorcycle through the player loop: the front wheel steers less as speed rises, coasting holds both
// wheels, the pitch torque needs more than half a lean, hard contacts throw the hero off (15) and an NPC rider
// (more than 5), its kind answers and exit geometry, and the pooled body gets its own mass back.
#include "tests/game/vehicles/TwoWheelerWorld.h"

#include "game/vehicles/VehicleIkPoints.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Enemy::DriverStatus;
using Game::Vehicle::VehicleType;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Rides the motorcycle through the world of its base class and adds one helper, Contact, which
// makes a collision by hand. Crashes can thus be tested at an exact impact speed on either side of
// a limit, while one test rides into a real wall to cover the whole path from physics to the fall.
class MotorcycleTest : public TwoWheelerWorld {
protected:
    // A contact with the given signed impact speed along the motorcycle's nose.
    static Engine::Collision Contact(Engine::Collider* other, float impact) {
        Engine::Collision c;
        // The relative velocity runs against the nose, so an impact of 5 becomes (0, 0, -5) and a
        // negative impact points forward. With no collider given, the body is null as well.
        c.Assign(other, other ? other->attachedRigidbody() : nullptr, {0, 0, -impact}, {});
        // The handler gets a single contact, 0.6 m up and 1 m ahead, whose normal lies along the
        // same axis as the velocity, so the whole speed counts as impact.
        c.mutableContacts().emplace_back(Vector3{0, 0.6f, 1.0f}, Vector3{0, 0, 1}, 0.0f, Vector3(), nullptr, other);
        return c;
    }
};

}  // namespace

TEST_F(MotorcycleTest, FrontWheelSteersFortyDegreesAtRestAndThirtyAtTopSpeed) {
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* controller = RideMotorcycle(moto);
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->maxSpeed, 120.0f);
    Axis("Horizontal", 1.0f);
    // No throttle is given, so the motorcycle stands while the steering input runs up to 1 and the
    // wheel reaches its full angle.
    RunFor(2.0);
    EXPECT_NEAR(controller->steerInput, 1.0f, 1e-3f);
    Engine::WheelCollider* front = controller->FrontWheelCollider.Get();
    ASSERT_NE(front, nullptr);
    EXPECT_NEAR(front->steerAngle(), 40.0f, 0.1f);
    const auto* helm = moto->Controller()->VehicleSpecific->GetComponent<Game::Vehicle::MotorcycleSpecific>()->Helm.Get();
    // The bar turns half as far as the wheel, 20 degrees for 40, and about its own local Z axis.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0, helm->transform()->localEulerAngles().z), 20.0f, 0.2f)
        << "the handlebar turns HelmAngle per SteerAngle";

    // Held at the top speed, the same steering turns the wheel three quarters as far.
    Engine::RigidBody* body = moto->MainRigidbody();
    for (int i = 0; i < 5; ++i) {
        // Speeds are in km/h and the body takes m/s: 120 / 3.6 = 33.3. The velocity is written
        // anew before each step, because steering and coasting would otherwise slow the motorcycle
        // and open the angle again.
        body->SetVelocity(body->transform()->forward() * (120.0f / 3.6f));
        Step();
    }
    // 40 × 0.75 = 30. The tolerance is wider than at rest, as some speed is lost within the step
    // before the reading.
    EXPECT_NEAR(front->steerAngle(), 30.0f, 0.5f);
}

TEST_F(MotorcycleTest, ReleasedSteeringReturnsFiveTimesFasterThanItFollows) {
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* controller = RideMotorcycle(moto);
    ASSERT_NE(controller, nullptr);
    Axis("Horizontal", 1.0f);
    Step();
    // The input started at 0, so its value after one step is the distance covered in that step.
    const float followed = controller->steerInput;
    RunFor(2.0);
    Axis("Horizontal", 0.0f);
    Step();
    // Here the input starts from 1 and heads for 0. Both measured steps begin one full unit from
    // their target, so the ratio compares the two rates and nothing else.
    const float returned = 1.0f - controller->steerInput;
    EXPECT_NEAR(returned / followed, 5.0f, 0.05f);
}

TEST_F(MotorcycleTest, BrakesFollowTheThrottle) {
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* controller = RideMotorcycle(moto);
    ASSERT_NE(controller, nullptr);
    Engine::WheelCollider* front = controller->FrontWheelCollider.Get();
    Engine::WheelCollider* rear = controller->RearWheelCollider.Get();
    Step();
    // 100 × 25 gives a full Brake of 2500, which the harder braking below applies to the rear
    // wheel.
    EXPECT_FLOAT_EQ(front->brakeTorque(), 100.0f) << "coasting holds both wheels with Brake / 25";
    EXPECT_FLOAT_EQ(rear->brakeTorque(), 100.0f);

    Axis("Vertical", 1.0f);
    RunFor(2.0);
    EXPECT_GT(controller->speed, 20.0f) << "it drives";
    EXPECT_FLOAT_EQ(rear->brakeTorque(), 0.0f);
    Axis("Vertical", -1.0f);
    // One step is enough: pulling back while rolling forward has to brake at once and not wait for
    // the motor to reverse.
    Step();
    EXPECT_TRUE(controller->isBraking);
    // 2500 / 5 = 500 in front against the full 2500 behind.
    EXPECT_FLOAT_EQ(front->brakeTorque(), 500.0f) << "front Brake / 5";
    EXPECT_FLOAT_EQ(rear->brakeTorque(), 2500.0f);
    // The stick stays back throughout, so the change from braking to reversing follows from the
    // falling speed and not from new input.
    RunFor(6.0);
    EXPECT_TRUE(controller->reversing) << "stopped, it reverses";
    // Reverse uses a quarter of the motor torque, 1500 × 0.25 = 375, with a negative sign.
    EXPECT_FLOAT_EQ(rear->motorTorque(), -1500.0f * 0.25f);
    EXPECT_LT(controller->speed, -0.5f);
}

TEST_F(MotorcycleTest, PitchTorqueOnlyBeyondHalfALean) {
    struct Case {
        float lean;
        bool pitches;
    };
    float x = 0.0f;
    for (const Case c : {Case{0.5f, false}, Case{-0.5f, false}, Case{0.6f, true}, Case{-0.6f, true}}) {
        SCOPED_TRACE(c.lean);
        DrivableMotorcycle* moto = nullptr;
        // The cases hang at x = 10, 20, 30 and 40, all 30 m up. In 0.2 s the motorcycle falls only
        // about 0.2 m, so no wheel touches anything and ground contact cannot turn it.
        MotorcycleController* controller = RideMotorcycle(moto, {x += 10.0f, 30, 0});
        ASSERT_NE(controller, nullptr);
        Engine::RigidBody* body = moto->MainRigidbody();
        // Any spin left over from getting on is removed, so what is measured later comes from the
        // lean.
        body->SetAngularVelocity(Vector3::zero);
        Axis("Lean", c.lean);
        RunFor(0.2);
        // Projecting onto the body's own right axis keeps the pitch and drops roll and yaw.
        const float spin = Vector3::Dot(body->angularVelocity(), body->transform()->right());
        if (c.pitches) {
            // Multiplying by the lean folds both directions into one check: at ±0.6 the spin must
            // exceed 0.5 rad/s and have the same sign as the lean.
            EXPECT_GT(spin * c.lean, 0.3f) << "in the air it pitches with the lean";
        } else {
            EXPECT_NEAR(spin, 0.0f, 0.02f);
        }
        Axis("Lean", 0.0f);
        moto->GetOut();
        // He got out through the motorcycle and not through the hub, so the hub's flag is put back
        // by hand before the next ride.
        hub->inVehicle = false;
    }
}

// 15 itself throws him and 14.9 does not, and the sign of the impact makes no difference.
TEST_F(MotorcycleTest, HeroIsThrownOffFromFifteen) {
    for (const float impact : {14.9f, -14.9f, 15.0f, -15.0f}) {
        SCOPED_TRACE(impact);
        DrivableMotorcycle* moto = nullptr;
        MotorcycleController* controller = RideMotorcycle(moto, {0, 0, 20.0f * impact});
        ASSERT_NE(controller, nullptr);
        // The limit is tested on the controller directly. The wall test below covers the way there
        // through a real collision.
        controller->DropFromSpeed(impact);
        RunFor(0.1);
        if (std::abs(impact) < 15.0f) {
            EXPECT_TRUE(hub->inVehicle);
            EXPECT_EQ(moto->Controller(), controller);
            moto->GetOut();
            hub->inVehicle = false;
        } else {
            EXPECT_FALSE(hub->inVehicle) << "he left as a ragdoll";
            EXPECT_EQ(moto->Controller(), nullptr) << "the controller was taken apart";
            EXPECT_EQ(hero->transform()->parent(), nullptr);
        }
        // Whichever branch ran, the hero is detached with his world pose kept, so the next case
        // finds him under no vehicle.
        hero->transform()->SetParent(nullptr, true);
    }
}

TEST_F(MotorcycleTest, RidingIntoAWallThrowsTheHeroOff) {
    GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kSimpleStatic);
    // The box is 3 m high and 1 m thick, so it stands on y = 0 with its near face at z = 39.5.
    wall->transform()->SetPosition({0, 1.5f, 40});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({20, 3, 1});
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* controller = RideMotorcycle(moto);
    ASSERT_NE(controller, nullptr);
    Axis("Vertical", 1.0f);
    float top = 0.0f;
    // The loop ends as soon as he is thrown. The 400 steps are only an upper bound, so a missing
    // throw fails the checks below and does not hang the test.
    for (int i = 0; i < 400 && hub->inVehicle; ++i) {
        Step();
        // The throw takes the controller apart, so its speed may be read only while the motorcycle
        // still has one.
        if (moto->Controller()) top = std::max(top, controller->speed);
    }
    // The controller's speed is in km/h, so 15 m/s is compared as 54.
    EXPECT_GT(top, 15.0f * 3.6f) << "it hit the wall faster than 15 m/s";
    EXPECT_FALSE(hub->inVehicle) << "thrown off at the wall";
    EXPECT_GT(moto->transform()->position().z, 37.0f) << "at the wall, not before";
}

// Unlike the hero's limit this one is exclusive: at exactly 5 the rider stays, at 5.1 he falls,
// from either direction.
TEST_F(MotorcycleTest, NpcRiderFallsOffAboveFive) {
    GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kSimpleStatic);
    auto* wallCollider = wall->AddComponent<Engine::BoxCollider>();
    for (const float impact : {5.0f, -5.0f, 5.1f, -5.1f}) {
        SCOPED_TRACE(impact);
        auto* moto = Take<DrivableMotorcycle>("TestMotorcycle", {impact * 10.0f, 0, 30});
        auto* driver = pools->GetFromPool<Game::Vehicle::DummyDriver>(Engine::Templates::Get("TestDummyDriver"));
        driver->transform()->SetParent(moto->transform(), false);
        // This registers the driver as the motorcycle's own, which the assertion below confirms
        // before the contact is delivered.
        driver->InitDriver(moto);
        ASSERT_EQ(moto->DummyDriver.Get(), driver);
        // Locks the roll as for a ridden motorcycle. Without it the checks on the constraints
        // could not tell a kept seat from a fall.
        moto->ConstraintsSetup(true);
        // The handler is called directly with no step in between, so the result depends on the
        // given impact alone.
        moto->OnCollisionEnter(Contact(wallCollider, impact));
        if (std::abs(impact) <= 5.0f) {
            EXPECT_EQ(moto->DummyDriver.Get(), driver) << "he keeps his seat";
            EXPECT_EQ(moto->MainRigidbody()->constraints(), Engine::RigidbodyConstraints::FreezeLocalRotationZ);
        } else {
            EXPECT_EQ(moto->DummyDriver.Get(), nullptr) << "he fell off";
            EXPECT_EQ(moto->MainRigidbody()->constraints(), Engine::RigidbodyConstraints::None) << "the roll is free";
        }
    }
}

TEST_F(MotorcycleTest, NpcRiderFallsOffWhenHurtByAnAttacker) {
    auto* moto = Take<DrivableMotorcycle>("TestMotorcycle", {0, 0, 30});
    auto* driver = pools->GetFromPool<Game::Vehicle::DummyDriver>(Engine::Templates::Get("TestDummyDriver"));
    driver->transform()->SetParent(moto->transform(), false);
    driver->InitDriver(moto);
    ::DriverStatus* status = driver->DriverStatus.Get();
    ASSERT_NE(status, nullptr);
    // 2000 points outlast both hits, 50 + 1000, so he falls off because he is hurt and not because
    // he dies.
    status->Health.Setup(2000, 2000);
    status->DamageEvent(50.0f, nullptr);
    EXPECT_EQ(moto->DummyDriver.Get(), driver) << "damage without an attacker drops nobody";
    status->DamageEvent(1000.0f, hero);
    EXPECT_EQ(moto->DummyDriver.Get(), nullptr);
}

TEST_F(MotorcycleTest, KindAnswersAndExitGeometry) {
    auto* moto = Take<DrivableMotorcycle>("TestMotorcycle");
    EXPECT_EQ(moto->GetVehicleType(), VehicleType::Motorbike);
    EXPECT_TRUE(moto->HasEnterAnimation());
    EXPECT_TRUE(moto->HasExitAnimation());
    EXPECT_TRUE(Near(moto->GetExitPosition(true), moto->VehiclePoints.EnterFromPositions[0]->position()))
        << "the car's entry points the other way round";
    EXPECT_TRUE(Near(moto->GetExitPosition(false), moto->VehiclePoints.EnterFromPositions[1]->position()));
    // 25 m/s is 90 km/h, so it really is moving fast when entry is asked for.
    moto->MainRigidbody()->SetVelocity({0, 0, 25});
    EXPECT_TRUE(moto->IsAbleToEnter()) << "no speed limit for a motorcycle";

    // Filled in by the calls below. Its value is checked only after the call that reports the exit
    // as blocked.
    Vector3 offset;
    EXPECT_FALSE(moto->IsDoorBlockedOffset(1 << kSimpleStatic, hero->transform(), offset, false));
    GameObject* left = CreateObject("LeftWall");
    left->SetLayer(kSimpleStatic);
    // Each wall is 0.2 m thick and centred 0.8 m from the middle, which leaves 0.7 m free on that
    // side.
    left->transform()->SetPosition({-0.8f, 0.6f, 0});
    left->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 3, 4});
    const int mask = 1 << kSimpleStatic;
    EXPECT_FALSE(moto->IsDoorBlockedOffset(mask, hero->transform(), offset, false)) << "one side is still free";
    GameObject* right = CreateObject("RightWall");
    right->SetLayer(kSimpleStatic);
    right->transform()->SetPosition({0.8f, 0.6f, 0});
    right->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 3, 4});
    // Only with both sides blocked does the answer become true, and the offset then leads up and
    // over the walls.
    EXPECT_TRUE(moto->IsDoorBlockedOffset(mask, hero->transform(), offset, false));
    EXPECT_TRUE(Near(offset, {0, 3, 0})) << "3 m straight up";
}

// The ridden motorcycle weighs 500 and may turn at 2 rad/s, the parked one 220 and 7. The same
// body goes on to its next user, so ride values left on it would show up there.
TEST_F(MotorcycleTest, PooledBodyGetsItsOwnMassAndTurnCapBack) {
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* controller = RideMotorcycle(moto);
    ASSERT_NE(controller, nullptr);
    Engine::RigidBody* body = moto->MainRigidbody();
    EXPECT_FLOAT_EQ(body->mass(), 500.0f);
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 2.0f);
    moto->GetOut();
    EXPECT_FLOAT_EQ(body->mass(), 220.0f);
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 7.0f);
}

TEST_F(MotorcycleTest, ModelHandsItsSeatToTheHero) {
    // The hero needs this component before he gets on, because the seat and hand targets are
    // written into it during the entry.
    auto* points = hero->gameObject()->AddComponent<Game::Vehicle::VehicleIkPoints>();
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* controller = RideMotorcycle(moto);
    ASSERT_NE(controller, nullptr);
    auto* seats = controller->VehicleSpecific->GetComponent<Game::Vehicle::Moto_IK_Points>();
    EXPECT_EQ(points->hipRefPosition.Get(), seats->seatPosition.Get());
    // An assertion and not an expectation, since the next line reads element 0.
    ASSERT_EQ(points->IKArray.size(), 1u);
    EXPECT_EQ(points->IKArray[0].goal, Engine::AvatarIKGoal::RightHand);
    EXPECT_FLOAT_EQ(points->driveLayerWeight, 0.8f);

    // Without repositioning he is only centred across the seat and turned.
    points->locEulerAngles = {0, 10, 0};
    // The seat is offset on all three axes, so the check can show that only the sideways 0.4 is
    // taken out while 0.7 and -0.1 stay.
    hero->transform()->SetLocalPosition({0.4f, 0.7f, -0.1f});
    points->repositionPlayerPos_toHips();
    EXPECT_TRUE(Near(hero->transform()->localPosition(), {0, 0.7f, -0.1f}));
    EXPECT_NEAR(hero->transform()->localEulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(MotorcycleTest, LeansIntoCurvesOnlyWithAWheelOnTheGround) {
    DrivableMotorcycle* moto = nullptr;
    MotorcycleController* controller = RideMotorcycle(moto);
    ASSERT_NE(controller, nullptr);
    Axis("Vertical", 1.0f);
    RunFor(3.0);
    ASSERT_GT(controller->speed, controller->speedToNextGear) << "fast enough for the full lean";
    // A little throttle keeps the motorcycle rolling through the curve, since the lean fades as
    // the speed drops.
    Axis("Vertical", 0.3f);
    Axis("Horizontal", 1.0f);
    RunFor(1.5);
    const float roll = Roll(moto->transform());
    // A right-hand lean is a negative roll: with the steering at 1 the target is -35 degrees.
    EXPECT_NEAR(roll, -35.0f * controller->steerInput, 3.0f) << "toward MaxLeanAngle into a right-hand curve";
    // The check above scales with the steering input and would pass with a tiny lean if the input
    // stayed small. This one demands a real lean.
    EXPECT_LT(roll, -20.0f);
    Axis("Horizontal", 0.0f);
    RunFor(2.0);
    EXPECT_NEAR(Roll(moto->transform()), 0.0f, 2.0f) << "upright again";
}
