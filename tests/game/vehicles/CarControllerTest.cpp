// The car controller through the player loop on flat ground: the gearbox and the engine clip per gear at full
// throttle, the speed limits forward and in reverse, what counts as braking, the tail lights, the scratch
// sparks, drowning, the state a pooled controller brings to its next car, and the wheels' airborne widening.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/vehicles/controllers/CarController.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Vehicle::CarController;

namespace {

class CarControllerTest : public VehicleWorld {
protected:
    // A car on the ground with the hero at the wheel.
    CarController* Drive(DrivableCar*& car, const Vector3& at = {0, 0, 0}) {
        car = TakeCar(at);
        // Half a second lets the car settle on its wheels before the hero gets in. The controller
        // is asked for only after that, since it comes from a pool and belongs to a car only while
        // it is driven.
        RunFor(0.5);
        EnterAsHero(car);
        return static_cast<CarController*>(car->Controller());
    }
    static std::string EngineClip(CarController* controller) {
        auto* engine = controller->EngineAudioSource.Get();
        // A missing source or clip yields an empty name, so a comparison with "Gear" plus a number
        // fails cleanly instead of dereferencing null.
        return engine && engine->clip() ? engine->clip()->name() : "";
    }
};

}  // namespace

TEST_F(CarControllerTest, FullThrottleShiftsUpEveryFourteenKmhAfterEachShiftWait) {
    DrivableCar* car = nullptr;
    CarController* controller = Drive(car);
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->speedToNextGear, 14.0f) << "0.14 of the 100 km/h top speed";
    // 1 / 0.84 is about 1.19 s, the least time between two shifts.
    EXPECT_NEAR(controller->shiftGearTimeOut, 1.0f / 0.84f, 1e-4f);
    Axis("Vertical", 1.0f);
    struct Shift {
        int gear;
        float time, speed, speedBefore;
    };
    std::vector<Shift> shifts;
    float previousSpeed = 0.0f, topSpeed = 0.0f;
    int gear = controller->currGear;
    // Fifty steps make a second, so this is 12 s of full throttle.
    for (int step = 0; step < 12 * 50; ++step) {  // well inside the ground
        Step();
        if (controller->currGear != gear) {
            // Speed is read after the step that shifted and previousSpeed is one step older, so
            // the pair brackets the moment a threshold was crossed.
            shifts.push_back({controller->currGear, Engine::Time::time(), controller->speed, previousSpeed});
            gear = controller->currGear;
        }
        EXPECT_EQ(EngineClip(controller), "Gear" + std::to_string(controller->currGear)) << "the engine clip is the gear";
        previousSpeed = controller->speed;
        topSpeed = std::max(topSpeed, controller->speed);
    }
    ASSERT_EQ(shifts.size(), 6u) << "up to the sixth gear";
    const float wait = controller->shiftGearTimeOut;
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const Shift& s = shifts[i];
        SCOPED_TRACE("gear " + std::to_string(s.gear));
        EXPECT_EQ(s.gear, static_cast<int>(i) + 1) << "one gear at a time, upward";
        // Gears 1 and 2 share the 14 km/h threshold; from there each gear adds 14, so gear 3 needs
        // 28 and gear 6 needs 70.
        const float threshold = 14.0f * static_cast<float>(std::max(1, s.gear - 1));
        EXPECT_GT(s.speed, threshold);
        // The first shift has no earlier one to wait for, so the speed alone decides when it
        // comes.
        if (i == 0) {
            EXPECT_LE(s.speedBefore, threshold) << "the first step above 14 km/h";
            continue;
        }
        const float sinceLast = s.time - shifts[i - 1].time;
        // The tolerance is just over one 0.02 s step, because a shift can only fall on a step.
        EXPECT_GE(sinceLast, wait - 0.021f) << "never before the shift wait";
        // Either the wait held it back, or the speed crossed the threshold at this very step.
        if (sinceLast > wait + 0.021f) {
            EXPECT_LE(s.speedBefore, threshold);
        }
    }
    // With the threshold of gear 2 already passed at gear 1, only the wait holds this shift back,
    // so the gap must match it from both sides.
    EXPECT_NEAR(shifts[1].time - shifts[0].time, wait, 0.021f) << "gear 2 one wait after gear 1";
    EXPECT_GT(topSpeed, 97.0f);
    EXPECT_LT(topSpeed, 104.0f) << "held at the top speed";
}

TEST_F(CarControllerTest, ReversingIsLimitedToHalfTheTopSpeedInGearZero) {
    DrivableCar* car = nullptr;
    CarController* controller = Drive(car);
    Axis("Vertical", -1.0f);
    float lowest = 0.0f;
    for (int step = 0; step < 15 * 50; ++step) {
        Step();
        // Speed is negative in reverse, so the minimum is the fastest point reached. It passes 14,
        // 28 and 42 km/h in size, yet the gear has to stay 0.
        lowest = std::min(lowest, controller->speed);
        EXPECT_EQ(controller->currGear, 0);
    }
    EXPECT_LT(lowest, -45.0f);
    EXPECT_GT(lowest, -53.0f) << "half of 100 km/h";
}

TEST_F(CarControllerTest, ThrottleAgainstTheMotionBrakesOnlyFromOneKmh) {
    struct Case {
        const char* what;
        float metresPerSecond;
        bool braking;
    };
    // The cases lie on either side of 1 km/h; dividing by 3.6 turns them into about 0.14 and 1.39
    // m/s.
    for (const Case& c : {Case{"rolling at 0.5 km/h", 0.5f / 3.6f, false}, Case{"rolling at 5 km/h", 5.0f / 3.6f, true}}) {
        DrivableCar* car = nullptr;
        CarController* controller = Drive(car);
        Axis("Vertical", -1.0f);
        // The velocity is set right before a single step, so the controller judges exactly this
        // forward roll against the backward throttle before the car has slowed or turned round.
        car->MainRigidbody()->SetVelocity(car->transform()->forward() * c.metresPerSecond);
        Step();
        EXPECT_EQ(controller->isBraking, c.braking) << c.what;
        auto* wheel = car->GetComponentInChildren<Engine::WheelCollider>(true);
        if (c.braking) {
            // Braking and driving exclude each other: the wheel has either the full PullForce and
            // no motor torque, or motor torque and no brake.
            EXPECT_FLOAT_EQ(wheel->brakeTorque(), CarController::PullForce) << c.what;
            EXPECT_FLOAT_EQ(wheel->motorTorque(), 0.0f) << c.what;
            EXPECT_TRUE(controller->carSpecific->Taillights[0]->activeSelf()) << "brake lights on";
        } else {
            EXPECT_FLOAT_EQ(wheel->brakeTorque(), 0.0f) << c.what;
            EXPECT_LT(wheel->motorTorque(), 0.0f) << c.what << ": driven backwards";
            EXPECT_FALSE(controller->carSpecific->Taillights[0]->activeSelf());
        }
        car->GetOut();
        // The hero needs time to get out before the car goes back to the pool; the next round
        // takes a car at the same spot.
        RunFor(1.5);
        Axis("Vertical", 0.0f);
        pools->ReturnToPool(car->gameObject());
    }
}

TEST_F(CarControllerTest, APooledControllerStartsEachCarInGearZero) {
    DrivableCar* first = nullptr;
    CarController* controller = Drive(first);
    Axis("Vertical", 1.0f);
    RunFor(6.0);
    // The controller must have left gear 0, otherwise the zero checks on the second car would
    // prove nothing.
    ASSERT_GE(controller->currGear, 3);
    Axis("Vertical", 0.0f);
    first->GetOut();
    RunFor(1.5);
    DrivableCar* second = TakeCar({0, 0, 60});
    RunFor(0.5);
    EnterAsHero(second);
    // An assertion that stops the test, since a fresh controller would pass the checks below
    // without any reset.
    ASSERT_EQ(second->Controller(), controller) << "the same pooled controller";
    EXPECT_EQ(controller->currGear, 0);
    EXPECT_FLOAT_EQ(controller->gearEffect, 0.0f);
    EXPECT_FLOAT_EQ(controller->shiftGearTimer, 0.0f);
    EXPECT_FLOAT_EQ(controller->averageSpeed, 0.0f);
    EXPECT_FALSE(controller->reducePitch);
    EXPECT_FLOAT_EQ(controller->EngineAudioSource->pitch(), CarController::StartPitch);
}

TEST_F(CarControllerTest, ScratchSparksNeedAFastScrapeAlongTheSurface) {
    // The template builds an empty object; the test only counts how many the pool has handed out.
    Engine::Templates::Register("TestSparks", [](GameObject&) {});
    DrivableCar* car = nullptr;
    CarController* controller = Drive(car);
    controller->ScratchParticles = Engine::Templates::Get("TestSparks");
    GameObject* wall = CreateObject("Wall");
    auto* wallBox = wall->AddComponent<Engine::BoxCollider>();
    struct Case {
        const char* what;
        Vector3 relative;
        bool sparks;
    };
    // The wall's normal points at the car along +x; the car scrapes along z.
    for (const Case& c : {Case{"scraping at 5 m/s", {0.5f, 0, -5}, true}, Case{"scraping at 2 m/s", {0.2f, 0, -2}, false},
                          Case{"head on", {-6, 0, 0}, false}}) {
        Engine::Collision contact;
        contact.Assign(wallBox, nullptr, c.relative, {});
        contact.mutableContacts().emplace_back(Vector3{1, 0.5f, 0}, Vector3{1, 0, 0}, 0.0f, Vector3(), nullptr, wallBox);
        // ConfigOf can return null, which counts as none in use. The difference is compared rather
        // than the total, because sparks from an earlier case are still out.
        const int before = pools->ConfigOf("TestSparks") ? pools->ConfigOf("TestSparks")->ItemsInUse() : 0;
        controller->Particles(contact);
        const int after = pools->ConfigOf("TestSparks") ? pools->ConfigOf("TestSparks")->ItemsInUse() : 0;
        EXPECT_EQ(after - before, c.sparks ? 1 : 0) << c.what;
    }
    RunFor(1.1);
    EXPECT_EQ(pools->ConfigOf("TestSparks")->ItemsInUse(), 0) << "sparks go back after 1 s";
}

TEST_F(CarControllerTest, DeepWaterTurnsTheEngineOffAndWarnsUntilTheCarIsOut) {
    GameObject* pond = CreateObject("Pond");
    pond->SetLayer(kWater);
    pond->transform()->SetPosition({0, 2.0f, 40});
    auto* volume = pond->AddComponent<Engine::BoxCollider>();
    // The box is 10 high and centred 5 below the object at y = 2, so the water reaches from -8 up
    // to 2, two metres above the ground. Along z it spans 30 to 50, clear of the origin where the
    // hero gets in.
    volume->SetCenter({0, -5, 0});
    volume->SetSize({20, 10, 20});
    volume->SetIsTrigger(true);
    DrivableCar* car = nullptr;
    CarController* controller = Drive(car);
    car->transform()->SetPosition({0, 0, 40});
    RunFor(1.0);
    EXPECT_TRUE(car->DeepInWater);
    EXPECT_FALSE(controller->engineEnabled);
    EXPECT_TRUE(danger->IsActive);
    EXPECT_EQ(danger->Text->text(), "You are drowning.");
    EXPECT_FALSE(events->drowning.empty()) << "the quest hub hears of it every step";
    // The throttle is pressed only once the engine is off, to show that input no longer reaches
    // any wheel.
    Axis("Vertical", 1.0f);
    Step();
    for (auto* wheel : car->GetComponentsInChildren<Engine::WheelCollider>(true)) EXPECT_FLOAT_EQ(wheel->motorTorque(), 0.0f);
    EXPECT_FALSE(car->IsAbleToEnter()) << "a car deep in water cannot be entered";

    // At z = -20 the car is outside the pond, and the engine and the warning must recover without
    // the hero getting out.
    car->transform()->SetPosition({0, 0, -20});
    RunFor(1.0);
    EXPECT_FALSE(car->DeepInWater);
    EXPECT_TRUE(controller->engineEnabled);
    EXPECT_FALSE(danger->IsActive);
}

TEST_F(CarControllerTest, AWheelInTheAirWidensAndShrinksBackOnTheGround) {
    DrivableCar* car = nullptr;
    Drive(car);
    auto* wheel = car->GetComponentInChildren<Engine::WheelCollider>(true);
    const float start = wheel->radius();
    car->transform()->SetPosition({0, 3, 0});
    // Without gravity and speed the car hangs at 3 m, so the wheels stay off the ground for as
    // long as the widening is measured.
    car->MainRigidbody()->SetUseGravity(false);
    car->MainRigidbody()->SetVelocity(Vector3::zero);
    RunFor(0.5);
    // Five intervals of 0.1 s add 0.02 each, 0.1 in all; the tolerance lets one interval more or
    // less have passed.
    EXPECT_NEAR(wheel->radius(), start + 5 * 0.02f, 0.021f) << "one step length every 0.1 s";
    RunFor(1.0);
    // The growth has to stop at the cap, so this check is tight where the one before allowed a
    // whole increment.
    EXPECT_NEAR(wheel->radius(), 1.5f * start, 1e-4f) << "up to half as big again";
    car->MainRigidbody()->SetUseGravity(true);
    // The 4 s cover both the fall and the gradual shrinking after it.
    RunFor(4.0);
    EXPECT_NEAR(wheel->radius(), start, 1e-4f) << "back to its own size after landing";
}
