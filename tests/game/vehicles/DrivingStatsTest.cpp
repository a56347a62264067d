// The hero's driving stats on what he rides: his top-speed stat scales the top speed of the car, the
// motorcycle and the bicycle, and with it the car gearbox's spans; his acceleration stat scales the push of
// the car and the motorcycle. A hero without the stats' rows drives the vehicles as they are.
#include "tests/game/vehicles/TwoWheelerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace VehicleTest;
using Engine::Vector3;
using Game::Vehicle::CarController;

namespace {

enum class Kind { Car, Motorcycle, Bicycle };

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Car: return "car";
        case Kind::Motorcycle: return "motorcycle";
        case Kind::Bicycle: return "bicycle";
    }
    return "?";
}

class DrivingStatsTest : public TwoWheelerWorld {
protected:
    // The hero at the wheel or on the saddle of a fresh vehicle of the kind, whose top speed is `maxSpeed`.
    DrivableVehicle* Ride(Kind kind, float maxSpeed, const Vector3& at = {0, 0, 0}) {
        DrivableVehicle* vehicle = nullptr;
        switch (kind) {
            case Kind::Car: vehicle = TakeCar(at); break;
            case Kind::Motorcycle: vehicle = Take<DrivableMotorcycle>("TestMotorcycle", at); break;
            case Kind::Bicycle: vehicle = Take<DrivableBike>("TestBicycle", at); break;
        }
        if (!vehicle) return nullptr;
        vehicle->MaxSpeed = maxSpeed;
        RunFor(0.5);
        EnterAsHero(vehicle);
        if (kind != Kind::Car) SeatHero();
        // The bicycle's controls unlock once the hero sits.
        if (kind == Kind::Bicycle) RunFor(1.0);
        return vehicle;
    }

    // Forward speed, km/h.
    static float Speed(DrivableVehicle* vehicle) {
        const Engine::RigidBody* body = vehicle->MainRigidbody();
        return Vector3::Dot(body->velocity(), body->transform()->forward()) * 3.6f;
    }
};

struct TopSpeedCase {
    Kind kind;
    float maxSpeed;  // the vehicle's own, km/h
    float stat;      // the hero's top-speed stat
};

class DrivingTopSpeedStatTest : public DrivingStatsTest, public ::testing::WithParamInterface<TopSpeedCase> {};

}  // namespace

TEST_P(DrivingTopSpeedStatTest, TopSpeedAndGearSpanAreTheVehiclesTimesTheStat) {
    const TopSpeedCase c = GetParam();
    SetDrivingStats(c.stat, 1.0f);
    DrivableVehicle* vehicle = Ride(c.kind, c.maxSpeed);
    ASSERT_NE(vehicle, nullptr);
    const float top = c.maxSpeed * c.stat;
    float controllerTop = 0.0f;
    std::string span = "-";
    if (auto* car = dynamic_cast<CarController*>(vehicle->Controller())) {
        // The motorcycle keeps the car's gearbox: its spans are shares of the same top speed.
        EXPECT_FLOAT_EQ(car->CalcMaxSpeed(false), top);
        EXPECT_FLOAT_EQ(car->CalcMaxSpeed(true), 0.5f * top) << "backing up";
        EXPECT_FLOAT_EQ(car->speedToNextGear, 0.14f * top);
        controllerTop = car->CalcMaxSpeed(false);
        char spanText[16];
        std::snprintf(spanText, sizeof spanText, "%.2f", car->speedToNextGear);
        span = spanText;
        if (auto* moto = dynamic_cast<MotorcycleController*>(car)) {
            EXPECT_FLOAT_EQ(moto->maxSpeed, top);
        }
    } else {
        auto* bike = dynamic_cast<BikeController*>(vehicle->Controller());
        ASSERT_NE(bike, nullptr);
        EXPECT_FLOAT_EQ(bike->maxSpeed, top);
        controllerTop = bike->maxSpeed;
    }
    std::printf("[ driving stats ] %-10s MaxSpeed %5.1f, stat %4.2f: top speed %6.2f km/h, gear span %s km/h\n",
                Name(c.kind), c.maxSpeed, c.stat, controllerTop, span.c_str());
}

INSTANTIATE_TEST_SUITE_P(Vehicles, DrivingTopSpeedStatTest,
                         ::testing::Values(TopSpeedCase{Kind::Car, 120.0f, 1.0f}, TopSpeedCase{Kind::Car, 120.0f, 1.25f},
                                           TopSpeedCase{Kind::Motorcycle, 120.0f, 1.0f},
                                           TopSpeedCase{Kind::Motorcycle, 120.0f, 1.25f},
                                           TopSpeedCase{Kind::Bicycle, 40.0f, 1.0f},
                                           TopSpeedCase{Kind::Bicycle, 40.0f, 1.25f}),
                         [](const ::testing::TestParamInfo<TopSpeedCase>& info) {
                             return std::string(Name(info.param.kind)) + "Stat" +
                                    std::to_string(static_cast<int>(info.param.stat * 100.0f));
                         });

TEST_F(DrivingStatsTest, AHeroWithoutTheStatsRowsDrivesTheVehicleAsItIs) {
    hero->stats.upgradeValues.clear();
    DrivableVehicle* vehicle = Ride(Kind::Car, 120.0f);
    auto* car = dynamic_cast<CarController*>(vehicle->Controller());
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->CalcMaxSpeed(false), 120.0f) << "not a top speed of 0";
    Axis("Vertical", 1.0f);
    RunFor(2.0);
    EXPECT_GT(Speed(vehicle), 20.0f) << "the car moves";
}

TEST_F(DrivingStatsTest, TheCarTopsOutAtItsTopSpeedTimesTheStat) {
    SetDrivingStats(1.25f, 1.0f);
    ground->GetComponent<Engine::BoxCollider>()->SetSize({50, 1, 1500});
    DrivableVehicle* vehicle = Ride(Kind::Car, 120.0f, {0, 0, -700});
    ASSERT_NE(vehicle, nullptr);
    Axis("Vertical", 1.0f);
    float top = 0.0f;
    for (int step = 0; step < 20 * 50; ++step) {
        Step();
        top = std::max(top, Speed(vehicle));
    }
    std::printf("[ driving stats ] a car of 120 km/h, stat 1.25: tops out at %.2f km/h\n", top);
    EXPECT_GT(top, 150.0f * 0.99f);
    EXPECT_LT(top, 150.0f * 1.01f);
}

TEST_F(DrivingStatsTest, TheAccelerationStatScalesThePushOfTheCarAndTheMotorcycle) {
    constexpr float kSeconds = 2.0f;
    for (const Kind kind : {Kind::Car, Kind::Motorcycle}) {
        float reached[2] = {};
        const float stats[2] = {1.0f, 1.25f};
        for (int i = 0; i < 2; ++i) {
            SetDrivingStats(1.0f, stats[i]);
            DrivableVehicle* vehicle = Ride(kind, 120.0f, {kind == Kind::Car ? -20.0f : 20.0f, 0, i * 80.0f - 200.0f});
            ASSERT_NE(vehicle, nullptr);
            Axis("Vertical", 1.0f);
            RunFor(kSeconds);
            reached[i] = Speed(vehicle);
            Axis("Vertical", 0.0f);
            vehicle->GetOut();
            hub->inVehicle = false;
            RunFor(1.5);
            hero->transform()->SetParent(nullptr, true);
        }
        std::printf("[ driving stats ] %-10s after %.0f s at full throttle: %.2f km/h with acceleration 1, %.2f with 1.25\n",
                    Name(kind), kSeconds, reached[0], reached[1]);
        if (kind == Kind::Motorcycle) {
            // Beside the rear wheel's torque, the push is a steady force on the bike's own mass: a quarter more
            // of it gains this much more speed.
            const float extra = 0.25f * MotorcycleController::PushForce * kSeconds / MotorcycleController::BikeMass * 3.6f;
            EXPECT_NEAR(reached[1] - reached[0], extra, 0.25f * extra) << Name(kind);
        } else {
            // Nearly all of a car's pull is the push.
            EXPECT_GT(reached[1], reached[0] * 1.15f) << Name(kind);
        }
    }
}
