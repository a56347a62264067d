// The water volume through the player loop: the vehicle the hero drives into it puts him out 1 s later, sinks
// him to -21 m with no control at 3.2 s and gives him control back at 6.2 s; a second entry meanwhile does
// nothing, and a vehicle he has left does not start it although its driving flag outlived his get-out.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/vehicles/WaterScript.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Vehicle::WaterScript;

namespace {

class WaterExitTest : public VehicleWorld {
protected:
    void SetUp() override {
        VehicleWorld::SetUp();
        GameObject* water = CreateObject("Lake");
        water->SetLayer(kWater);
        water->transform()->SetPosition({0, 0.5f, 40});
        auto* volume = water->AddComponent<Engine::BoxCollider>();
        volume->SetSize({30, 3, 20});
        volume->SetIsTrigger(true);
        lake = water->AddComponent<WaterScript>();
    }
    // Steps until the volume starts its sequence (at most seconds); the time it started, or -1.
    double UntilSequence(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Step();
            if (lake->cannotThowout) return Engine::Time::time();
        }
        return -1.0;
    }
    WaterScript* lake = nullptr;
};

}  // namespace

TEST_F(WaterExitTest, HeroIsPutOutThenSunkThenGivenControlBack) {
    DrivableCar* car = TakeCar({0, 0, 20});
    RunFor(0.5);
    EnterAsHero(car);
    car->MainRigidbody()->transform()->SetPosition({0, 0.2f, 36});
    const double start = UntilSequence(1.0);
    ASSERT_GE(start, 0.0) << "the car in the water starts the sequence";
    EXPECT_EQ(lake->vehicle.Get(), car);
    auto until = [&](double t) { RunFor(start + t - Engine::Time::time()); };

    until(0.96);
    EXPECT_TRUE(hub->inVehicle);
    until(1.04);
    EXPECT_FALSE(hub->inVehicle) << "put out 1 s after the entry";
    EXPECT_EQ(car->Controller(), nullptr);

    // A second vehicle entering meanwhile changes nothing.
    DrivableCar* other = TakeCar({10, 0, 20});
    RunFor(0.3);
    hub->LastDrivableVehicle = other;
    hub->inVehicle = true;
    other->Drive(hero);
    other->MainRigidbody()->transform()->SetPosition({10, 0.2f, 36});
    until(1.5);
    EXPECT_EQ(lake->vehicle.Get(), car) << "ignored while the sequence runs";
    EXPECT_TRUE(hub->inVehicle) << "nobody is put out of it";
    hub->inVehicle = false;
    other->GetOut();

    until(3.16);
    EXPECT_GT(hero->transform()->position().y, -20.0f);
    until(3.24);
    EXPECT_FLOAT_EQ(hero->transform()->position().y, -21.0f) << "sunk 3.2 s after the entry";
    EXPECT_FALSE(hero->enabled()) << "no control while under";
    until(6.16);
    EXPECT_FALSE(hero->enabled());
    EXPECT_TRUE(lake->cannotThowout);
    until(6.24);
    EXPECT_TRUE(hero->enabled()) << "control back 6.2 s after the entry";
    EXPECT_FALSE(lake->cannotThowout);
}

TEST_F(WaterExitTest, VehicleTheHeroHasLeftDoesNotStartIt) {
    DrivableCar* car = TakeCar({0, 0, 20});
    RunFor(0.5);
    EnterAsHero(car);
    hub->InstantExitVehicle();
    ASSERT_TRUE(car->playerDriving) << "the flag outlives the get-out";
    car->MainRigidbody()->transform()->SetPosition({0, 0.2f, 36});
    EXPECT_LT(UntilSequence(2.0), 0.0) << "he is not in it";
    const Vector3 standing = hero->transform()->position();
    RunFor(4.0);
    EXPECT_TRUE(Near(hero->transform()->position(), standing, 0.5f)) << "nobody sinks him";
}
