// The package car swap through the player loop: with the manager in the scene a car the hero takes is
// replaced by a pooled package car (door swing, engine, his driver status, its own driving and camera), and
// when he gets out the game's car stands where the package car stood with its tag back; police cars and
// other kinds never swap; the quest hub hears nothing; without the manager cars drive themselves again.
#include "tests/game/vehicles/TwoWheelerWorld.h"

#include "game/vehicles/FCarManager.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"
#include "game/vehicles/rccExF.h"

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::PlayerInteractionsManager;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Vehicle::FCarManager;
using Game::Vehicle::PackageCarController;

namespace {

// Builds a scene in which the manager can swap cars. It registers three templates, a package car,
// a game car that names it as its replacement and a police car that names it too, and then wires
// up the manager with both cameras, the hero and the object that holds him during the ride. Tests
// go in and out through the hub and compare the game's car with the package car in
// manager->rccCar.
class PackageCarSwapTest : public TwoWheelerWorld {
protected:
    void SetUp() override {
        TwoWheelerWorld::SetUp();
        // The package car is registered first, because the two car templates below look it up by
        // name when they are built.
        Engine::Templates::Register("TestPackageCar", [](GameObject& root) {
            BuildCar(root, true);
            root.SetLayer(kBigDynamic);
            // The package's own car: its controller, the game's component, a door and a hidden driver.
            root.transform()->Find("Wheels")->gameObject()->SetActive(true);
            // The car builder adds the game's own car component. It has to be gone at once, so
            // that the package controller is the only one to drive this body.
            Engine::DestroyImmediate(root.GetComponent<DrivableCar>());
            auto* package = root.AddComponent<PackageCarController>();
            package->MaxSpeed = 90.0f;
            package->Camera.distance = 7.5f;
            auto* exf = root.AddComponent<Game::Vehicle::rccExF>();
            exf->door = GameObject::Create("Door", root.transform())->transform();
            GameObject* driver = GameObject::Create("Driver", root.transform());
            // The driver starts hidden, since the swap shows him only after its delay.
            driver->SetActive(false);
            driver->AddComponent<DriverStatus>();
            exf->driverObj = driver;
        });
        Engine::Templates::Register("TestSwapCar", [](GameObject& root) {
            BuildCar(root, true);
            auto* car = root.GetComponent<DrivableCar>();
            // This link is what makes the car swappable: it names the template that takes its
            // place.
            car->VehicleRccPrefab = Engine::Templates::Get("TestPackageCar");
            car->SimpleModel = GameObject::Create("Simple", root.transform());
        });
        Engine::Templates::Register("TestSwapPolice", [](GameObject& root) {
            BuildCar(root, true);
            auto* car = root.GetComponent<DrivableCar>();
            // The police car has the same replacement set as the swap car, so the flag alone must
            // keep it from being swapped.
            car->isPoliceCar = true;
            car->VehicleRccPrefab = Engine::Templates::Get("TestPackageCar");
        });

        GameObject* rig = CreateObject("PackageCamera");
        followCamera = rig->AddComponent<Game::Vehicle::PackageFollowCamera>();
        rig->AddComponent<Engine::Camera>();
        // The package camera starts switched off and the game's camera on. The swap exchanges the
        // two and the exit changes them back.
        rig->SetActive(false);
        gameCamera = CreateObject("GameCamera");
        GameObject* managerObject = CreateObject("FCarManager");
        // A child of the manager. It carries the hero during the ride and has to be back under the
        // manager after the exit.
        holder = CreateObject("PlayerContainer", managerObject);
        manager = managerObject->AddComponent<FCarManager>();
        manager->rccCamera = rig;
        manager->rccCameraScript = followCamera;
        manager->rccCameraComponent = rig->GetComponent<Engine::Camera>();
        manager->origCamera = gameCamera;
        manager->playerGO = hero->gameObject();
        manager->playerContainer = holder;
    }
    void TearDown() override {
        // The flag is static and outlives the scene, so without this reset it would reach tests
        // that have no manager.
        FCarManager::rccOverride = false;
        TwoWheelerWorld::TearDown();
    }

    FCarManager* manager = nullptr;
    Game::Vehicle::PackageFollowCamera* followCamera = nullptr;
    GameObject* gameCamera = nullptr;
    GameObject* holder = nullptr;
};

}  // namespace

TEST_F(PackageCarSwapTest, HeroDrivesThePackageCarAndTheCarComesBackWhereItStood) {
    ASSERT_TRUE(FCarManager::rccOverride);
    DrivableCar* car = TakeCar({0, 0, 0}, 0, "TestSwapCar");
    // A tag other than the default, so that getting it back can be told from never having had one.
    car->gameObject()->SetTag("PlayerRacer");
    RunFor(0.5);
    hub->InstantEnterVehicle(car);

    EXPECT_FALSE(car->gameObject()->activeSelf()) << "the game's car is hidden";
    EXPECT_EQ(car->gameObject()->tag(), "Untagged");
    EXPECT_EQ(car->Controller(), nullptr) << "no game controller";
    GameObject* package = manager->rccCar.Get();
    ASSERT_NE(package, nullptr);
    EXPECT_TRUE(Near(package->transform()->position(), car->transform()->position()));
    EXPECT_EQ(hub->rccRB.Get(), package->GetComponent<Engine::RigidBody>());
    EXPECT_EQ(followCamera->target(), package->transform());
    EXPECT_FLOAT_EQ(followCamera->distance, 7.5f) << "the car's camera set";
    EXPECT_FALSE(gameCamera->activeSelf());
    EXPECT_EQ(hero->transform()->parent(), holder->transform());
    EXPECT_FALSE(hero->enabled()) << "his on-foot self is hidden";
    auto* controller = package->GetComponent<PackageCarController>();
    EXPECT_TRUE(controller->engineRunning());

    // Just past the 1 s after which the driver appears. The hub does not count the hero as seated
    // before 1.5 s, so both states are read apart, here and half a second later.
    RunFor(1.02);
    // The argument includes inactive children, so a driver still hidden is found and fails the
    // next check properly, not as a null pointer.
    auto* driver = package->GetComponentInChildren<DriverStatus>(true);
    EXPECT_TRUE(driver->gameObject()->activeSelf()) << "seated 1 s after the swap";
    EXPECT_FLOAT_EQ(driver->Health.Max, hero->Health.Max);
    EXPECT_EQ(driver->Faction, hero->Faction);
    EXPECT_FALSE(hub->inVehicle);
    RunFor(0.5);
    EXPECT_TRUE(hub->inVehicle) << "he counts as seated 1.5 s after the swap";

    Axis("Vertical", 1.0f);
    RunFor(3.0);
    Axis("Vertical", 0.0f);
    EXPECT_GT(controller->Speed(), 20.0f) << "the package car drives itself";
    // With the throttle released the car rolls out for 3 s, so its pose hardly changes between the
    // reading below and the exit.
    RunFor(3.0);
    // Copied before the exit, because the package car then goes back to the pool and its transform
    // no longer tells where he stopped.
    const Vector3 stoodAt = package->transform()->position();
    EXPECT_GT(stoodAt.z, 15.0f);
    EXPECT_LT(Vector3::Distance(followCamera->transform()->position(), followCamera->DesiredPosition()), 2.0f)
        << "the camera follows";

    hub->GetOutFromVehicle(false);
    EXPECT_TRUE(car->gameObject()->activeSelf());
    EXPECT_EQ(car->gameObject()->tag(), "PlayerRacer") << "its tag is back";
    // The game's car was hidden at the start of the drive, over 15 m back, so it must have been
    // moved to match.
    EXPECT_TRUE(Near(car->transform()->position(), stoodAt, 0.05f)) << "at the package car's last pose";
    EXPECT_TRUE(car->SimpleModel->activeSelf());
    EXPECT_FALSE(package->activeSelf()) << "the package car is pooled";
    EXPECT_EQ(hub->rccRB.Get(), nullptr);
    EXPECT_TRUE(gameCamera->activeSelf());
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_TRUE(hero->enabled());
    EXPECT_TRUE(Near(hero->transform()->position(), car->GetExitPosition(true), 0.05f));
    EXPECT_EQ(holder->transform()->parent(), manager->transform());
    // The hub keeps him seated for a while after the exit: at 0.9 s he still counts as inside, at
    // 1.1 s no longer.
    RunFor(0.9);
    EXPECT_TRUE(hub->inVehicle);
    RunFor(0.2);
    EXPECT_FALSE(hub->inVehicle) << "out 1 s after the exit";
    EXPECT_TRUE(events->gotIn.empty()) << "the swap raises no quest events";
    EXPECT_TRUE(events->gotOut.empty());
}

TEST_F(PackageCarSwapTest, PoliceCarsAndOtherKindsNeverSwap) {
    struct Case {
        const char* templateName;
        float x;
    };
    for (const Case c : {Case{"TestSwapPolice", 0.0f}, Case{"TestMotorcycle", 10.0f}}) {
        SCOPED_TRACE(c.templateName);
        Engine::GameObject* taken = pools->GetFromPool(Engine::Templates::Get(c.templateName), {c.x, 0, 0});
        auto* vehicle = taken->GetComponent<DrivableVehicle>();
        RunFor(0.3);
        hub->InstantEnterVehicle(vehicle);
        EXPECT_TRUE(taken->activeSelf());
        // No package car may have been taken from the pool, neither for the flagged car nor for
        // the motorcycle.
        EXPECT_EQ(manager->rccCar.Get(), nullptr);
        ASSERT_NE(vehicle->Controller(), nullptr) << "the game's own controller";
        auto* carController = dynamic_cast<Game::Vehicle::CarController*>(vehicle->Controller());
        EXPECT_FALSE(carController->overrided) << "and it drives";
        hub->GetOutFromVehicle(false);
    }
}

// Each swing lasts 0.4 s: open from 0.1 to 0.5 s, shut from 1.1 to 1.5 s. The readings at 0.08,
// 0.52, 1.08 and 1.52 s lie 0.02 s outside those spans, so they see the door at rest while a
// shifted start would show.
TEST_F(PackageCarSwapTest, DoorSwingsOpenAndShutWhenThePackageCarArrives) {
    auto* package = pools->GetFromPool<PackageCarController>(Engine::Templates::Get("TestPackageCar"), {0, 0, 20});
    Engine::Transform* door = package->GetComponent<Game::Vehicle::rccExF>()->door.Get();
    // DeltaAngle gives the signed yaw, so a door swinging the wrong way would read -90 and not
    // 270.
    auto yaw = [door] { return Engine::Mathf::DeltaAngle(0, door->localEulerAngles().y); };
    RunFor(0.08);
    EXPECT_NEAR(yaw(), 0.0f, 0.5f);
    RunFor(0.44);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f) << "a 0.4 s swing from 0.1 s";
    RunFor(0.56);
    EXPECT_NEAR(yaw(), 90.0f, 0.5f);
    RunFor(0.44);
    EXPECT_NEAR(yaw(), 0.0f, 0.5f) << "shut again from 1.1 s";
}

TEST_F(PackageCarSwapTest, AiDriverChasesItsTarget) {
    auto* package = pools->GetFromPool<PackageCarController>(Engine::Templates::Get("TestPackageCar"), {0, 0, 0});
    GameObject* target = CreateObject("Quarry");
    // About 47 m away and off to one side, so the car has to steer as well as drive.
    target->transform()->SetPosition({25, 0, 40});
    package->ChaseTarget = target->transform();
    RunFor(15.0);
    const Vector3 at = package->transform()->position();
    // The height is dropped, because the car's origin may sit above the ground on which the target
    // lies.
    EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, target->transform()->position()), 12.0f) << "it came to its quarry";
    EXPECT_LT(std::abs(package->Speed()), 10.0f) << "and stopped by it";
}

TEST_F(PackageCarSwapTest, WithoutTheManagerCarsDriveThemselvesAgain) {
    // Destroying the manager must clear the static override at once, before the next car is taken.
    // The holder goes with it as its child.
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(FCarManager::rccOverride);
    DrivableCar* car = TakeCar({0, 0, 0}, 0, "TestSwapCar");
    RunFor(0.5);
    // Asks for outside control of the vehicle. With no manager there to provide it, the car must
    // still get a controller that drives by itself.
    PlayerInteractionsManager::customVehicleControlOverride = true;
    EnterAsHero(car);
    auto* controller = dynamic_cast<Game::Vehicle::CarController*>(car->Controller());
    ASSERT_NE(controller, nullptr) << "the game's controller";
    EXPECT_FALSE(controller->overrided);
    EXPECT_TRUE(controller->inited);
    // This flag is static too, and TearDown resets only the manager's, so it is put back here.
    PlayerInteractionsManager::customVehicleControlOverride = false;
}
