// One drive law for every driver of a car: the same car, held at full throttle on a long flat street by the
// hero's controller, an autopilot, a traffic driver and the package car's own driver, tops out at the same
// speed, and that speed is the car's own, whoever drives.
#include "tests/game/vehicles/DriverWorld.h"

#include "game/city/traffic/RoadGraph.h"
#include "game/city/traffic/RoadPoint.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/CollisionTrigger.h"
#include "game/vehicles/PackageCarController.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr int kSensorLayer = 23;
// Long enough for every driver to reach the top speed and hold it for a while.
constexpr float kHoldSeconds = 16.0f;
constexpr float kStreetLength = 1500.0f;
constexpr float kStreetStart = -kStreetLength * 0.5f + 20.0f;

class CarDriveTest : public DriverWorld {
protected:
    struct Driven {
        std::string driver;
        Engine::RigidBody* body = nullptr;
        float top = 0.0f;  // km/h, forward
        float x = 0.0f;    // where it started across the street
    };

    void SetUp() override {
        DriverWorld::SetUp();
        ground->GetComponent<Engine::BoxCollider>()->SetSize({200, 1, kStreetLength});
        Engine::LayerMask::SetLayerName(kSensorLayer, "AutopilotSensor");
        for (int layer : {kTerrain, kTire, kWater, kCharacter}) Engine::Physics::IgnoreLayerCollision(kSensorLayer, layer);

        Engine::Templates::Register("DriveTestAutopilot", [](GameObject& root) {
            auto* autopilot = root.AddComponent<Game::Vehicle::Autopilot>();
            root.AddComponent<Engine::AudioSource>();
            GameObject* navigator = GameObject::Create("Navigator", root.transform());
            autopilot->navigator = navigator->AddComponent<Engine::NavMeshAgent>();
            navigator->SetActive(false);
            GameObject* triggers = GameObject::Create("Triggers", root.transform());
            for (int kind = 0; kind < Game::Vehicle::CollisionTrigger::SensorCount; ++kind) {
                GameObject* sensor = GameObject::Create("Sensor" + std::to_string(kind), triggers->transform());
                sensor->SetLayer(kSensorLayer);
                auto* box = sensor->AddComponent<Engine::BoxCollider>();
                box->SetIsTrigger(true);
                box->SetSize({0.4f, 1, 1});
                sensor->AddComponent<Game::Vehicle::CollisionTrigger>()->SensorType =
                    static_cast<Game::Vehicle::CollisionTrigger::Sensor>(kind);
            }
            autopilot->Triggers = triggers;
        });
        Engine::Templates::Register("DriveTestTrafficDriver", [](GameObject& root) {
            auto* box = root.AddComponent<Engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize({2, 1, 2});
            root.AddComponent<Game::Traffic::TrafficDriver>()->ignore4RoadBlock = ~(1 << kBigDynamic);
        });
        // The same car with the package's driver in place of the game's vehicle.
        Engine::Templates::Register("DriveTestPackageCar", [](GameObject& root) {
            BuildCar(root, true);
            Engine::DestroyImmediate(root.GetComponent<DrivableCar>());
            root.AddComponent<Game::Vehicle::PackageCarController>();
        });
    }
    void TearDown() override {
        DriverWorld::TearDown();
        for (int layer : {kTerrain, kTire, kWater, kCharacter}) Engine::Physics::IgnoreLayerCollision(kSensorLayer, layer, false);
    }

    // Far beyond the top speed: the cruise control of an NPC driver then holds its throttle at full.
    static float FullThrottleCruise(float maxSpeed) { return 10.0f * maxSpeed; }

    Driven HeroDrives(float x, float maxSpeed) {
        DrivableCar* car = TakeCar({x, 0, kStreetStart});
        car->MaxSpeed = maxSpeed;
        RunFor(0.5);
        EnterAsHero(car);
        return {"hero's controller", car->MainRigidbody()};
    }

    Driven AutopilotDrives(float x, float maxSpeed) {
        DrivableCar* car = TakeCar({x, 0, kStreetStart});
        car->MaxSpeed = maxSpeed;
        RunFor(0.5);
        auto* autopilot = pools->GetFromPool<Game::Vehicle::Autopilot>(Engine::Templates::Get("DriveTestAutopilot"));
        autopilot->transform()->SetParent(car->transform(), false);
        // A course straight down the street (no navigation mesh here: the car keeps its heading).
        std::vector<Engine::Ref<Engine::Transform>> course;
        for (float z : {kStreetStart + 600.0f, kStreetStart + 1200.0f}) {
            GameObject* point = CreateObject("Waypoint");
            point->transform()->SetPosition({x, 0, z});
            course.emplace_back(point->transform());
        }
        autopilot->InitWaypointTour(course, car->MainRigidbody());
        autopilot->cruiseVel = FullThrottleCruise(maxSpeed);
        return {"autopilot", car->MainRigidbody()};
    }

    Driven TrafficDrives(float x, float maxSpeed) {
        std::vector<RoadPoint*> road;
        for (int i = 0; i < 16; ++i) {
            road.push_back(graph.AddPoint({x, 0.0f, kStreetStart + 100.0f * static_cast<float>(i)}, 1));
            if (i > 0) Game::Traffic::RoadGraph::LinkBothWays(road[static_cast<std::size_t>(i - 1)], road.back());
        }
        Vector3 start, end;
        traffic->CalcTargetPoint(road[0], road[1], 1, start, end);
        DrivableCar* car = TakeCar({start.x, 0, start.z});
        car->MaxSpeed = maxSpeed;
        RunFor(0.5);
        GameObject* taken = pools->GetFromPool(Engine::Templates::Get("DriveTestTrafficDriver"));
        taken->transform()->SetParent(car->transform(), true);
        auto* driver = taken->GetComponent<Game::Traffic::TrafficDriver>();
        driver->Init(car->MainRigidbody(), car->transform(), road[0], road[1], 1);
        trafficDriver = driver;
        return {"traffic driver", car->MainRigidbody()};
    }

    Driven PackageDrives(float x, float maxSpeed) {
        auto* package = pools->GetFromPool<Game::Vehicle::PackageCarController>(Engine::Templates::Get("DriveTestPackageCar"),
                                                                                {x, 0, kStreetStart});
        // The package car carries its top speed on its own controller.
        package->MaxSpeed = maxSpeed;
        RunFor(0.5);
        package->StartEngine();
        package->canControl = true;
        return {"package car's driver", package->Body()};
    }

    // The four drivers side by side on the street, each with the same car of that top speed, all at full
    // throttle; the highest forward speed each reaches.
    std::vector<Driven> DriveAll(float maxSpeed) {
        std::vector<Driven> driven = {HeroDrives(-45.0f, maxSpeed), AutopilotDrives(-15.0f, maxSpeed),
                                      TrafficDrives(15.0f, maxSpeed), PackageDrives(45.0f, maxSpeed)};
        for (Driven& d : driven) d.x = d.body->position().x;
        Axis("Vertical", 1.0f);
        // The traffic driver sets its starting speed from its cruise after its first second.
        RunFor(Game::Traffic::TrafficDriver::CalculateStartSpeedTime + 0.1);
        trafficDriver->cruiseVel = FullThrottleCruise(maxSpeed);
        for (int step = 0; step < static_cast<int>(kHoldSeconds * 50.0f); ++step) {
            Step();
            for (Driven& d : driven) {
                const float forward = Vector3::Dot(d.body->velocity(), d.body->transform()->forward()) * 3.6f;
                d.top = std::max(d.top, forward);
            }
        }
        Axis("Vertical", 0.0f);
        for (const Driven& d : driven) {
            EXPECT_LT(d.body->position().z, kStreetLength * 0.5f) << d.driver << ": still on the street";
            EXPECT_NEAR(d.body->position().x, d.x, 2.0f) << d.driver << ": in its lane";
        }
        return driven;
    }

    using RoadPoint = Game::Traffic::RoadPoint;
    Game::Traffic::RoadGraph graph;
    Game::Traffic::TrafficDriver* trafficDriver = nullptr;
};

// A car's top speed, km/h.
class CarDriveTopSpeedTest : public CarDriveTest, public ::testing::WithParamInterface<float> {};

}  // namespace

TEST_P(CarDriveTopSpeedTest, EveryDriverTakesTheCarToItsOwnTopSpeed) {
    const float maxSpeed = GetParam();
    const std::vector<Driven> driven = DriveAll(maxSpeed);
    for (const Driven& d : driven) {
        std::printf("[ top speed ] a car of %.0f km/h, %s: %.2f km/h\n", maxSpeed, d.driver.c_str(), d.top);
        EXPECT_GT(d.top, maxSpeed * 0.99f) << d.driver;
        EXPECT_LT(d.top, maxSpeed * 1.02f) << d.driver;
    }
    const auto [lowest, highest] = std::minmax_element(driven.begin(), driven.end(),
                                                       [](const Driven& a, const Driven& b) { return a.top < b.top; });
    EXPECT_LE(highest->top, lowest->top * 1.01f) << "the same top speed within 1 %: " << lowest->driver << " "
                                                 << lowest->top << " km/h, " << highest->driver << " " << highest->top
                                                 << " km/h";
}

// The test cars' top speed, a slower and a faster one.
INSTANTIATE_TEST_SUITE_P(Cars, CarDriveTopSpeedTest, ::testing::Values(100.0f, 60.0f, 140.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return "MaxSpeed" + std::to_string(static_cast<int>(info.param));
                         });
