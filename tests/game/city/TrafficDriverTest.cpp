// The traffic driver: its cruise speed, the speed limit ahead, blocking, the trigger growing with speed, the
// lane it drives, and giving the car back once it is out of the active sectors and out of view.
#include "tests/game/city/TrafficWorld.h"

#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/SectorManager.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::GlobalComponent::SectorManager;
using Game::Traffic::RoadGraph;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficDriver;

namespace {

// A straight road runs up the z axis, and Drive puts a car with a pooled driver at its start, so z
// is the distance driven and x tells the lane.
class TrafficDriverTest : public TrafficWorld {
protected:
    void SetUp() override {
        TrafficWorld::SetUp();
        for (int i = 0; i < 6; ++i) {
            // Six points 30 m apart, from z = 0 to z = 150, give five edges, each linked in both
            // directions.
            road.push_back(graph.AddPoint({0.0f, 0.0f, 30.0f * static_cast<float>(i)}, 1));
            if (i > 0) RoadGraph::LinkBothWays(road[static_cast<std::size_t>(i - 1)], road.back());
        }
        Game::Traffic::TrafficManager::AddPoints(road, traffic->sectorToRoadPoints);
        Step();
    }
    // A car on lane 1 of the first edge with a traffic driver.
    TrafficDriver* Drive(DrivableCar*& car, float maxSpeed = 100.0f) {
        Vector3 start, end;
        // Fills in the two ends of lane 1 on the first edge. The car is placed at the start, so it
        // is already in the lane the driver is told to keep.
        traffic->CalcTargetPoint(road[0], road[1], 1, start, end);
        car = TakeCar({start.x, 0, start.z}, 0.0f);
        // Has to come before Init, because the cruise speed is worked out from the car's top
        // speed.
        car->MaxSpeed = maxSpeed;
        GameObject* taken = pools->GetFromPool(Engine::Templates::Get("TestTrafficDriver"));
        // Car and driver come from the pool separately and are joined here, so whoever returns
        // them has to return both.
        taken->transform()->SetParent(car->transform(), true);
        auto* driver = taken->GetComponent<TrafficDriver>();
        driver->Init(car->MainRigidbody(), car->transform(), road[0], road[1], 1);
        return driver;
    }

    RoadGraph graph;
    std::vector<RoadPoint*> road;
};

}  // namespace

TEST_F(TrafficDriverTest, CruiseSpeedIsAShareOfTheTopSpeedCappedAt100) {
    DrivableCar* car = nullptr;
    float lowest = 1000.0f, highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        TrafficDriver* driver = Drive(car, 200.0f);
        lowest = std::min(lowest, driver->cruiseVel);
        highest = std::max(highest, driver->cruiseVel);
        pools->ReturnToPool(car->gameObject());
        pools->ReturnToPool(driver->gameObject());
    }
    // For a top speed of 200 the bounds are shares of 0.2 and 0.39. Sixty draws must stay between
    // them, and the check after these makes sure that they differ at all.
    EXPECT_GE(lowest, 40.0f);
    EXPECT_LE(highest, 78.0f);
    EXPECT_GT(highest, lowest);
    // At 400 the same shares would run from 80 to 156. A single draw may fall below the cap, so
    // the check is for at most 100 and not for 100 itself.
    EXPECT_FLOAT_EQ(Drive(car, 400.0f)->cruiseVel <= 100.0f, true);
}

TEST_F(TrafficDriverTest, ASpeedLimitAheadSlowsOnlyFasterCarsAndABlockStopsThem) {
    DrivableCar* car = nullptr;
    TrafficDriver* driver = Drive(car);
    // Replaces the random draw with a known value.
    driver->cruiseVel = 60.0f;
    road[1]->SpeedLimit = 30.0f;
    // Speeds are kept in km/h and returned in m/s: 60 / 3.6 is about 16.7, and the limit of 30
    // gives about 8.3.
    EXPECT_NEAR(driver->CalcCurrentCruiseVel(), 60.0f / 3.6f, 1e-4f) << "30 m out: not yet";
    // The limited point is at z = 30, so the car is now 25 m short of it and the limit takes hold.
    car->MainRigidbody()->SetPosition({1.5f, 0, 5});
    EXPECT_NEAR(driver->CalcCurrentCruiseVel(), 30.0f / 3.6f, 1e-4f);
    driver->cruiseVel = 20.0f;
    EXPECT_NEAR(driver->CalcCurrentCruiseVel(), 20.0f / 3.6f, 1e-4f) << "a slower car keeps its speed";
    driver->roadBlocked = true;
    // A block comes before both limit and cruise speed, and the result is exactly zero.
    EXPECT_EQ(driver->CalcCurrentCruiseVel(), 0.0f);
}

TEST_F(TrafficDriverTest, ItDrivesItsLaneAndTheTriggerGrowsWithSpeed) {
    DrivableCar* car = nullptr;
    TrafficDriver* driver = Drive(car);
    RunFor(6.0);
    const Vector3 at = car->transform()->position();
    EXPECT_GT(at.z, 15.0f) << "it drove up the road";
    // Lane 1 lies 1.5 m to the right of the road's middle for a car heading up z. A drift onto the
    // opposite lane would give a negative x.
    EXPECT_NEAR(at.x, 1.5f, 1.0f) << "on the right-hand lane";
    EXPECT_GT(driver->speed, 3.0f);
    auto* box = driver->GetComponent<Engine::BoxCollider>();
    // The length is 1.2 times the speed, but at least 2: at 10 m/s it is 12 m, at 1 m/s it stays 2
    // m. The tolerance allows for a change of speed since the box was last sized.
    EXPECT_NEAR(box->size().z, std::max(std::fabs(driver->speed) * 1.2f, 2.0f), 2.0f);
    // A centre at half the length keeps the rear of the box at the driver and lets it grow
    // forwards only: 12 m long, it covers 0 to 12 m ahead.
    EXPECT_FLOAT_EQ(box->center().z, box->size().z * 0.5f);
}

TEST_F(TrafficDriverTest, ACarOutOfTheActiveSectorsGoesBackOnlyOnceOutOfView) {
    DrivableCar* car = nullptr;
    TrafficDriver* driver = Drive(car);
    driver->IsControlled = false;
    RunFor(3.0);
    // The same wait inside the sectors must not give the car back; otherwise the later check could
    // pass on time alone.
    ASSERT_TRUE(pools->IsInUse(car->gameObject())) << "in an active sector";
    // The viewer is moved, not the car: the active sectors go with the viewer and leave the car
    // behind.
    viewer->transform()->SetPosition({450, 0, 450});
    RunFor(3.0);
    EXPECT_FALSE(pools->IsInUse(car->gameObject())) << "out of the sectors, and there is no camera to see it";
}

TEST_F(TrafficDriverTest, ABarrierAheadStopsTheCarAndItDrivesOnOnceItIsGone) {
    // As a red light's barrier: a kinematic box across the lane 25 m ahead.
    GameObject* barrier = CreateObject("Barrier");
    barrier->SetLayer(kBigDynamic);
    barrier->transform()->SetPosition({1.5f, 1.0f, 25.0f});
    barrier->AddComponent<Engine::BoxCollider>()->SetSize({3, 2, 1});
    // Kinematic, so the car cannot push the barrier away and has to stop by itself.
    barrier->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    DrivableCar* car = nullptr;
    TrafficDriver* driver = Drive(car);
    for (int i = 0; i < 10; ++i) {
        RunFor(1.0);
        // The barrier's near face is at z = 24.5. Checking each second also catches a car that
        // stops and then creeps forward.
        EXPECT_LT(car->transform()->position().z, 24.0f) << "stopped before it, second " << i;
    }
    EXPECT_LT(car->MainRigidbody()->velocity().magnitude(), 1.0f);
    // The barrier is switched off, not driven past, so the driver has to notice by itself that
    // what blocked it is no longer there.
    barrier->SetActive(false);
    RunFor(4.0);
    EXPECT_FALSE(driver->roadBlocked);
    // The far face was at z = 25.5, so past 26 the car has crossed the place where the barrier
    // stood.
    EXPECT_GT(car->transform()->position().z, 26.0f) << "green again: on it goes";
}
