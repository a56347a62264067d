// NPC drivers and the police autopilot in "GamePlay" (without the heavy vehicles parked on the chase's street): a
// police car started as the traffic manager starts one chases the still hero down the street, stops next to him and its driver gets out; a frame of it is kept
// (police_stop.png in the test's working directory).
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayRoadsWorld.h"

#include "game/city/npc/BaseNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/drivers/DriverPoseHandler.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Vehicle::DriverPoseHandler;

using Engine::Vector3;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace {

using DriversScene = GamePlayRoadsWorld;

}  // namespace

TEST_F(DriversScene, APoliceCarChasesTheStillHeroStopsBesideHimAndItsDriverGetsOut) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    LoadRoads();
    Step(2);
    ASSERT_NE(DriverPoseHandler::Instance(), nullptr);
    auto* hub = PlayerInteractionsManager::Instance();
    ASSERT_NE(hub, nullptr);
    Game::Character::CharacterController::Player* hero = hub->Player();
    ASSERT_NE(hero, nullptr);
    auto& pools = Game::GlobalComponent::PoolManager::Instance();

    // The far lane of the street with the parked row, the hero standing in it 90 m ahead of the police car.
    const Vector3 kerb = Content::ParkingSpots(hero->transform()->position(), 1)[0];
    const float farLane = FarLane(kerb);
    hero->transform()->SetPosition({kerb.x + 40.0f, 0.0f, farLane});
    Step(2);

    // As the traffic manager starts a police chase: the car, its driver, its autopilot.
    Engine::GameObject* taken = pools.GetFromPool(Engine::Templates::Get("Car_Police"), {kerb.x - 50.0f, 0.3f, farLane},
                                                  Engine::Quaternion::Euler(0, 90, 0));
    auto* car = taken->GetComponent<Game::Vehicle::DrivableCar>();
    auto* driver = pools.GetFromPool<Game::Vehicle::DummyDriver>(Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriver));
    driver->transform()->SetParent(car->transform(), false);
    driver->InitDriver(car);
    ASSERT_TRUE(driver->HaveDriver());
    auto* autopilot = pools.GetFromPool<Game::Vehicle::Autopilot>(Engine::Templates::Get(Content::Vehicles::DriverTemplates::kAutopilot));
    autopilot->transform()->SetParent(car->transform(), false);
    autopilot->InitChase(car->MainRigidbody());

    RunWhileChasing(*autopilot, 40.0);
    ASSERT_FALSE(autopilot->isWorking) << "still chasing after 40 s, "
                                       << Flat(car->transform()->position(), hero->transform()->position()) << " m away";
    EXPECT_TRUE(autopilot->DriverExit);
    EXPECT_LT(Flat(car->transform()->position(), hero->transform()->position()), autopilot->MaxDistanceToDrop);
    ASSERT_NE(autopilot->instanceDriver.Get(), nullptr);
    auto* officer = autopilot->instanceDriver->GetComponent<Game::Enemy::BaseNPC>();
    ASSERT_NE(officer, nullptr);
    RunFor(3.0);
    EXPECT_EQ(officer->transform()->parent(), nullptr) << "out of the car";
    EXPECT_LT(Flat(officer->transform()->position(), car->transform()->position()), 4.0f) << "beside it";
    EXPECT_FALSE(pools.IsInUse(driver->gameObject())) << "the seated driver went back";

    const auto image = DrawnFrames::Capture("police_stop.png", [this] { Step(); });
    ASSERT_TRUE(image.has_value());
}

// A pooled car comes out standing on its parking box; one the autopilot takes over rolls on its wheels (on the
// box it slid to a stop and stayed there under full throttle).
TEST_F(DriversScene, APoliceCarTheAutopilotStartsDrivesOnItsWheelsNotItsParkingBox) {
    LoadRoads();
    Step(2);
    auto& pools = Game::GlobalComponent::PoolManager::Instance();
    Engine::GameObject* hero = PlayerInteractionsManager::Instance()->Player()->gameObject();
    const Vector3 kerb = Content::ParkingSpots(hero->transform()->position(), 1)[0];
    Engine::GameObject* taken = pools.GetFromPool(Engine::Templates::Get("Car_Police"), {kerb.x - 50.0f, 0.3f, FarLane(kerb)},
                                                  Engine::Quaternion::Euler(0, 90, 0));
    auto* car = taken->GetComponent<Game::Vehicle::DrivableCar>();
    ASSERT_NE(car, nullptr);
    ASSERT_FALSE(car->Wheels->activeSelf()) << "the pooled car is parked on its box";
    auto* autopilot = pools.GetFromPool<Game::Vehicle::Autopilot>(Engine::Templates::Get(Content::Vehicles::DriverTemplates::kAutopilot));
    autopilot->transform()->SetParent(car->transform(), false);
    autopilot->InitChase(car->MainRigidbody());
    EXPECT_TRUE(car->Wheels->activeSelf());
    EXPECT_FALSE(car->VehicleSubstrateColider->activeSelf());
    RunFor(0.5);
    int grounded = 0;
    for (Engine::WheelCollider* wheel : car->GetComponentsInChildren<Engine::WheelCollider>()) grounded += wheel->isGrounded() ? 1 : 0;
    EXPECT_EQ(grounded, 4);
}
