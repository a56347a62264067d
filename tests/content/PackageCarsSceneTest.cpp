// "GamePlayPackageCars": the hero takes a parked car and drives the car-physics package's car that stands in for
// it, through the package's follow camera; getting out puts the game's car back where he left the package car;
// the police car stays the game's own.
#include "content/templates/vehicles/ParkedCars.h"

#include "tests/content/GamePlayWorld.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/FCarManager.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Vehicle::DrivableCar;
using Game::Vehicle::FCarManager;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

class PackageCarsScene : public GamePlayWorld {
protected:
    void SetUp() override {
        GamePlayWorld::SetUp();
        Engine::SceneManager::RegisterSceneInSteps(
            "GamePlayPackageCarsTest", [] { return Content::MakeGamePlayPackageCarsSteps({"traffic", "navigation"}); });
    }
    void TearDown() override {
        GamePlayWorld::TearDown();
        FCarManager::rccOverride = false;
    }
    void Load() {
        SkipIntro();
        Engine::SceneManager::LoadSceneImmediate("GamePlayPackageCarsTest");
        Step(2);
        ASSERT_NE(FCarManager::instance.Get(), nullptr);
        ASSERT_TRUE(FCarManager::rccOverride);
        auto* parked = Engine::GameObject::Find("ParkedCars")->GetComponent<Content::Vehicles::ParkedCars>();
        car = parked->spawned.at(0)->GetComponent<DrivableCar>();
        police = parked->spawned.at(4)->GetComponent<DrivableCar>();
        ASSERT_TRUE(police->isPoliceCar);
        hub = PlayerInteractionsManager::Instance();
        RunFor(0.5);
    }

    DrivableCar* car = nullptr;
    DrivableCar* police = nullptr;
    PlayerInteractionsManager* hub = nullptr;
};

}  // namespace

TEST_F(PackageCarsScene, HeroDrivesThePackageCarAndTheCarComesBackWhereHeLeftIt) {
    Load();
    if (HasFatalFailure()) return;
    // Offered, he walks to the door; the take-over swaps the package car in.
    WaitForOffer(car, BesideDoor(*car));
    if (HasFatalFailure()) return;
    Press("GetIn");
    FCarManager* manager = FCarManager::instance.Get();
    for (int i = 0; i < 50 * 12 && !manager->rccCar.Get(); ++i) Step();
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
    GameObject* hero = Engine::GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), package->transform()->position()), 2.0f) << "he rides in it";
    const Vector3 leftAt = package->transform()->position();
    Press("GetOut");
    EXPECT_TRUE(car->gameObject()->activeSelf());
    EXPECT_LT(Vector3::Distance(car->transform()->position(), leftAt), 0.5f) << "where the package car stood";
    EXPECT_FALSE(package->activeSelf());
    EXPECT_TRUE(manager->origCamera->activeSelf());
    RunFor(1.2);
    EXPECT_FALSE(hub->inVehicle);
    // The game's camera is back on him, not where it was left when he took the package car.
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject(), manager->origCamera.Get());
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), hero->transform()->position()), 15.0f)
        << "camera at " << camera->transform()->position().x << ", " << camera->transform()->position().z;
}

TEST_F(PackageCarsScene, APoliceCarIsNeverSwapped) {
    Load();
    if (HasFatalFailure()) return;
    // It takes its own controller.
    WaitForOffer(police, BesideDoor(*police));
    if (HasFatalFailure()) return;
    Press("GetIn");
    for (int i = 0; i < 50 * 12 && !police->Controller(); ++i) Step();
    EXPECT_EQ(FCarManager::instance->rccCar.Get(), nullptr) << "a police car is never swapped";
    EXPECT_NE(police->Controller(), nullptr);
}
