// "GamePlayPackageCars": the hero takes a parked car and drives the car-physics package's car that stands in for
// it, through the package's follow camera; getting out puts the game's car back where he left the package car;
// the police car stays the game's own.
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "tests/support/TestWorld.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Vehicle::DrivableCar;
using Game::Vehicle::FCarManager;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

class PackageCarsScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps(
            "GamePlayPackageCarsTest", [] { return Content::MakeGamePlayPackageCarsSteps({"traffic", "navigation"}); });
    }
    void TearDown() override {
        CPIM::SetAxisZero("Vertical");
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
        FCarManager::rccOverride = false;
    }
    void Press(const char* button) {
        CPIM::SetButtonDown(button);
        Step();
        CPIM::SetButtonUp(button);
        Step();
    }
};

}  // namespace

TEST_F(PackageCarsScene, HeroDrivesThePackageCarAndTheCarComesBackWhereHeLeftIt) {
    Engine::SceneManager::LoadSceneImmediate("GamePlayPackageCarsTest");
    Step(2);
    ASSERT_NE(FCarManager::instance.Get(), nullptr);
    ASSERT_TRUE(FCarManager::rccOverride);
    auto* parked = Engine::GameObject::Find("ParkedCars")->GetComponent<Content::Vehicles::ParkedCars>();
    auto* car = parked->spawned.at(0)->GetComponent<DrivableCar>();
    auto* police = parked->spawned.at(4)->GetComponent<DrivableCar>();
    ASSERT_TRUE(police->isPoliceCar);
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Player* hero = hub->Player();
    RunFor(0.5);

    hero->transform()->SetPosition(car->transform()->position() + Vector3(0, 0, 2.2f));
    Step();
    Press("GetIn");
    FCarManager* manager = FCarManager::instance.Get();
    GameObject* package = manager->rccCar.Get();
    ASSERT_NE(package, nullptr) << "the package car stands in";
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_EQ(manager->rccCameraScript->target(), package->transform());
    EXPECT_TRUE(manager->rccCamera->activeSelf());
    EXPECT_FALSE(manager->origCamera->activeSelf());
    RunFor(1.6);
    ASSERT_TRUE(hub->inVehicle);

    // Back out of the parked row (the next car stands 10 m ahead).
    const Vector3 parkedAt = package->transform()->position();
    CPIM::SetAxis("Vertical", -1.0f);
    RunFor(1.5);
    CPIM::SetAxis("Vertical", 0.0f);
    auto* controller = package->GetComponent<Game::Vehicle::PackageCarController>();
    EXPECT_LT(controller->Speed(), -10.0f) << "it drives";
    RunFor(4.0);
    EXPECT_GT(Vector3::Distance(package->transform()->position(), parkedAt), 5.0f);
    const Vector3 leftAt = package->transform()->position();
    Press("GetOut");
    EXPECT_TRUE(car->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(car->transform()->position(), leftAt), 0.5f) << "where the package car stood";
    EXPECT_FALSE(package->activeSelf());
    EXPECT_TRUE(manager->origCamera->activeSelf());
    RunFor(1.2);
    EXPECT_FALSE(hub->inVehicle);

    hero->transform()->SetPosition(police->transform()->position() + Vector3(0, 0, 2.2f));
    Step();
    Press("GetIn");
    EXPECT_EQ(manager->rccCar.Get(), nullptr) << "a police car is never swapped";
    EXPECT_NE(police->Controller(), nullptr);
}
