// The vehicle's life cycle through the player loop: entry rules, driving and getting out with the pooled
// controller, the pool's take and return, the removal check of vehicles outside the streamed area, centre of
// mass and inertia, obstacles, and the bad templates.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/foundation/SectorManager.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/navigation/NavMeshObstacle.h"

#include <gtest/gtest.h>

using Game::Enemy::DriverStatus;

using Game::Character::ControlsType;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Engine::Testing::LogCapture;
using Game::Vehicle::VehicleController;

namespace {

// Takes pooled cars, moves the player loop forward by hand, and then reads what is left on the
// car, its controller, the hero and the recorded events. The usual path is to place a car with
// TakeCar, let it settle with RunFor, seat the hero with EnterAsHero and check the result. The
// order matters, since door time and pool returns are spread over simulated time. A test that
// needs an unusual car registers a template built on BuildCar and changes one thing in it, so a
// failure points at that one thing.
class DrivableVehicleTest : public VehicleWorld {};

}  // namespace

// The speed limit is strict: a car at 19.9 may be entered and one at exactly 20 may not. The tag
// is a separate condition, so a racer is refused even at rest, while PlayerRacer does not count as
// Racer.
TEST_F(DrivableVehicleTest, EntryNeedsABodySlowerThanTwentyAndNoRacerTag) {
    struct Case {
        const char* what;
        float speed;
        const char* tag;
        bool able;
    };
    for (const Case& c : {Case{"at rest", 0.0f, "Untagged", true}, Case{"at 19.9", 19.9f, "Untagged", true},
                          Case{"at exactly 20", 20.0f, "Untagged", false}, Case{"a racer at rest", 0.0f, "Racer", false},
                          Case{"the player's racer", 0.0f, "PlayerRacer", true}}) {
        DrivableCar* car = TakeCar({0, 5, 0});
        car->gameObject()->SetTag(c.tag);
        auto* body = car->MainRigidbody();
        // With gravity off the car hangs at height 5, so neither a fall nor ground contact changes
        // the speed under test.
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, c.speed});
        Step();
        // The step may have altered the velocity, for instance through damping, so it is set
        // again; 19.9 and 20 lie too close together to allow any drift.
        body->SetVelocity({0, 0, c.speed});
        EXPECT_EQ(car->IsAbleToEnter(), c.able) << c.what;
        // The next case takes its car at the same spot, so this one has to leave first.
        pools->ReturnToPool(car->gameObject());
    }
}

TEST_F(DrivableVehicleTest, DriveAttachesOnePooledControllerAndSetsTheCarUp) {
    DrivableCar* car = TakeCar();
    RunFor(1.0);
    EnterAsHero(car);
    VehicleController* controller = car->Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->transform()->parent(), car->transform());
    EXPECT_TRUE(controller->IsInitialized);
    EXPECT_TRUE(car->playerDriving);
    EXPECT_EQ(car->GetVehicleStatus()->Faction, hero->Faction) << "the status sides with the driver";
    EXPECT_FALSE(car->GetVehicleStatus()->CameraIgnoreMarkers().empty());
    // The count is asserted before the element is read, so a missing event ends the test instead
    // of indexing an empty list.
    ASSERT_EQ(events->gotIn.size(), 1u);
    EXPECT_EQ(events->gotIn[0], car);
    ASSERT_NE(controlPanels->activePanelNow(), nullptr);
    EXPECT_EQ(controlPanels->activePanelNow()->GetPanelType(), ControlsType::Car) << "the car's panel is open";
    ASSERT_NE(controller->VehicleSpecific.Get(), nullptr) << "the detailed model rides under the controller";
    EXPECT_EQ(controller->VehicleSpecific->transform()->parent(), controller->transform());

    // The event count is checked along with the pointer, because a repeated entry could keep the
    // controller and still announce itself again.
    car->Drive(hero);
    EXPECT_EQ(car->Controller(), controller) << "a second Drive does nothing";
    EXPECT_EQ(events->gotIn.size(), 1u);
}

// Getting out has two stages. The car drops its controller, driver, faction and camera markers at
// once, but the controller object stays taken from the pool until the door time has passed, and
// the got-out event comes only then.
TEST_F(DrivableVehicleTest, GetOutHandsTheControllerBackAfterTheDoorAnimation) {
    DrivableCar* car = TakeCar();
    RunFor(0.5);
    EnterAsHero(car);
    VehicleController* controller = car->Controller();
    // Kept before GetOut, because afterwards the car no longer leads to its controller.
    GameObject* controllerObject = controller->gameObject();
    car->GetOut();
    EXPECT_EQ(car->Controller(), nullptr);
    EXPECT_EQ(car->CurrentDriver.Get(), nullptr);
    EXPECT_EQ(car->GetVehicleStatus()->Faction, Game::Character::CharacterController::Faction::NoneFaction);
    EXPECT_TRUE(car->GetVehicleStatus()->CameraIgnoreMarkers().empty());
    EXPECT_TRUE(pools->IsInUse(controllerObject)) << "the door is still closing";
    // 0.9 s falls short of the 1 s door time and the further 0.2 s brings the total to 1.1 s, so
    // the event is pinned between the two.
    RunFor(0.9);
    EXPECT_TRUE(events->gotOut.empty());
    RunFor(0.2);
    ASSERT_EQ(events->gotOut.size(), 1u) << "once, after the car's 1 s door time";
    EXPECT_EQ(events->gotOut[0], car);
    EXPECT_FALSE(pools->IsInUse(controllerObject));
    // The flag outlives this exit, so it cannot tell whether somebody is driving now; Controller()
    // can.
    EXPECT_TRUE(car->playerDriving) << "only the controller's plain DeInit clears it";
    RunFor(2.0);
    EXPECT_EQ(events->gotOut.size(), 1u);

    car->GetOut();  // nobody drives: only driver and side are cleared
    // Two seconds outlast the door time, so an event queued by the empty exit would have arrived
    // by the check.
    RunFor(2.0);
    EXPECT_EQ(events->gotOut.size(), 1u);
}

TEST_F(DrivableVehicleTest, APooledControllerServesTheNextCarAfresh) {
    DrivableCar* first = TakeCar({0, 0, 0});
    DrivableCar* second = TakeCar({10, 0, 0});
    RunFor(0.5);
    EnterAsHero(first);
    VehicleController* controller = first->Controller();
    first->GetOut();
    // The wait must exceed the 1 s door time. Until then the controller is still in use and cannot
    // be the one handed to the second car.
    RunFor(1.5);
    EnterAsHero(second);
    EXPECT_EQ(second->Controller(), controller) << "the same pooled controller";
    EXPECT_EQ(controller->DrivableVehicle.Get(), second);
    EXPECT_EQ(controller->transform()->parent(), second->transform());
}

TEST_F(DrivableVehicleTest, TheRemovalCheckPoolsCarsOutsideTheActiveSectorsUnlessKept) {
    Engine::Transform* viewer = CreateObject("Viewer")->transform();
    GameObject* streaming = CreateObject("Sectors");
    // The object is inactive while the component is added, which holds back its start-up until the
    // viewer is assigned; activating it then starts it with a valid centre.
    streaming->SetActive(false);
    streaming->AddComponent<Game::GlobalComponent::SectorManager>()->dynamicWorldCenter = viewer;
    streaming->SetActive(true);
    Step();
    Engine::Templates::Register("TestRccCar", [](GameObject& root) {
        BuildCar(root, true);
        root.GetComponent<DrivableCar>()->IsRccCar = true;
    });

    struct Case {
        const char* what;
        Vector3 at;
        const char* tag;
        bool roadSideCar;
        const char* prefab;
        bool pooled;
    };
    // The viewer stands at the origin, so z 150 is still in its block and z 250 is outside. Each
    // row after the second repeats the far distance with one reason to be kept, and the x values
    // hold the far cars 40 apart.
    const Case cases[] = {
        {"far away", {0, 0, 250}, "Untagged", false, "TestCar", true},
        {"in the viewer's block", {0, 0, 150}, "Untagged", false, "TestCar", false},
        {"a racer", {40, 0, 250}, "Racer", false, "TestCar", false},
        {"the player's racer", {80, 0, 250}, "PlayerRacer", false, "TestCar", false},
        {"tagged roadside", {-40, 0, 250}, "roadSide", false, "TestCar", false},
        {"a roadside parked car", {-80, 0, 250}, "Untagged", true, "TestCar", false},
        {"a package car (never set up)", {120, 0, 250}, "Untagged", false, "TestRccCar", false},
    };
    std::vector<DrivableCar*> cars;
    for (const Case& c : cases) {
        DrivableCar* car = TakeCar(c.at, 0, c.prefab);
        car->gameObject()->SetTag(c.tag);
        car->IsRoadSideCar = c.roadSideCar;
        cars.push_back(car);
    }
    // Time enough for a removal check to have run; the second stretch below gives the kept cars
    // another chance to be removed.
    RunFor(10.1);
    for (std::size_t i = 0; i < cars.size(); ++i)
        EXPECT_EQ(!pools->IsInUse(cars[i]->gameObject()), cases[i].pooled) << cases[i].what;
    RunFor(10.0);
    // Index 0 is skipped because that car went back to the pool in the first stretch.
    for (std::size_t i = 1; i < cars.size(); ++i) EXPECT_TRUE(pools->IsInUse(cars[i]->gameObject())) << cases[i].what;
}

TEST_F(DrivableVehicleTest, ATakeSetsHealthCentreOfMassAndInertiaFromTheCollider) {
    DrivableCar* car = TakeCar();
    VehicleStatus* status = car->GetVehicleStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_FLOAT_EQ(status->Health.Current, 1000.0f);
    Engine::RigidBody* body = car->MainRigidbody();
    // The marker's place in the car (under the lowered "Points"), not its position in "Points".
    EXPECT_TRUE(Near(body->centerOfMass(), {0, 0.45f, 0.1f})) << body->centerOfMass().ToString();
    // Box inertia takes, for each axis, the squares of the two sides across it. With sides 1.8,
    // 1.0 and 4.4 the factors of m are 20.36 about x, 22.60 about y and 4.24 about z, so swapped
    // axes would show clearly.
    const float m = CarMeasures::Mass * DrivableVehicle::MagicConstant;
    const Vector3 size{1.8f, 1.0f, 4.4f};
    const Vector3 expected{m * (size.y * size.y + size.z * size.z), m * (size.x * size.x + size.z * size.z),
                           m * (size.x * size.x + size.y * size.y)};
    EXPECT_LT(Vector3::Distance(body->inertiaTensor(), expected), 0.1f) << body->inertiaTensor().ToString();
    // Brakes hold a car that was just placed.
    for (auto* wheel : car->GetComponentsInChildren<Engine::WheelCollider>(true)) EXPECT_FLOAT_EQ(wheel->brakeTorque(), 10.0f);
}

// A take that fails during setup throws out of GetFromPool and also logs the same text as an error
// with a prefix. The failed copy still counts as in use, so it has to be handed back explicitly.
TEST_F(DrivableVehicleTest, ATemplateWithoutControllerFailsItsTakeWithTheReason) {
    Engine::Templates::Register("NoController", [](GameObject& root) {
        BuildCar(root, true);
        // The rest of the car is built as usual, which leaves the missing prefab as the one reason
        // to fail.
        root.GetComponent<DrivableCar>()->VehicleControllerPrefab = nullptr;
    });
    LogCapture log;
    try {
        pools->GetFromPool(Engine::Templates::Get("NoController"));
        FAIL() << "the take succeeded";
    } catch (const Engine::Error& e) {
        // The copy's own name.
        EXPECT_STREQ(e.what(), "NoController(Clone) DrivableVehicle is missing VehicleControllerPrefab");
    }
    EXPECT_TRUE(log.Contains("poolmanagerException: NoController(Clone) DrivableVehicle is missing VehicleControllerPrefab",
                             Engine::LogLevel::Error));
    // The copy can be handed back, and the pools go on working.
    std::vector<DrivableCar*> taken(4, nullptr);
    // The list offers room for four and GetItemInUse returns how many cars it found; cutting the
    // list to that number drops the unused null entries.
    taken.resize(static_cast<std::size_t>(pools->GetItemInUse<DrivableCar>(taken)));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(pools->ReturnToPool(taken[0]->gameObject()));
    EXPECT_NE(TakeCar(), nullptr);
}

// Missing steering wheels are worth only a warning, unlike a missing controller prefab: the take
// succeeds and the car can still be entered.
TEST_F(DrivableVehicleTest, ACarWithoutSteeringWheelsWarnsAndStillDrives) {
    Engine::Templates::Register("NoSteering", [](GameObject& root) { BuildCar(root, false); });
    LogCapture log;
    DrivableCar* car = TakeCar({0, 0, 0}, 0, "NoSteering");
    EXPECT_TRUE(log.Contains("Drivable car without steeringWheels", Engine::LogLevel::Warning));
    RunFor(0.5);
    EnterAsHero(car);
    Axis("Vertical", 1.0f);
    Axis("Horizontal", 1.0f);
    RunFor(3.0);
    EXPECT_GT(car->Speed(), 20.0f) << "it drives";
    EXPECT_GT(car->transform()->eulerAngles().y, 5.0f) << "the yaw torque still turns it right";
}

// The car is turned by 90 degrees, yet the expected size stays 1.84 by 4.5, since the obstacle's
// box lies in the car's own axes. Its centre height of 0.7 is half of 1.4, so the box stands on
// the level of the car's origin.
TEST_F(DrivableVehicleTest, ObstaclesAreAddedOnceAndTheSourceBoxSizesThem) {
    DrivableCar* car = TakeCar({5, 0, 5}, 90);
    EXPECT_TRUE(car->AddObstacle());
    EXPECT_FALSE(car->AddObstacle()) << "one exists";
    auto* obstacle = car->GetComponent<Engine::NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_TRUE(Near(obstacle->size(), {1.84f, 1.4f, 4.5f}));
    EXPECT_TRUE(Near(obstacle->center(), {0, 0.7f, 0}));
    EXPECT_TRUE(obstacle->carving());
    EXPECT_FALSE(obstacle->carveOnlyStationary());
    car->RemoveObstacle();
    // No step lies between removal and addition, so RemoveObstacle has to clear the car's
    // reference at once, not at the end of the frame.
    EXPECT_TRUE(car->AddObstacle()) << "a new one after the removal";
    pools->ReturnToPool(car->gameObject());
    EXPECT_EQ(car->obstacle.Get(), nullptr) << "the pool return removes it";
}

TEST_F(DrivableVehicleTest, ExitPositionsAndSides) {
    DrivableCar* car = TakeCar({0, 0, 0}, 0);
    // The flag picks the door point by index, true for 1 and false for 0, so reordering
    // EnterFromPositions would swap the exit sides.
    EXPECT_TRUE(Near(car->GetExitPosition(true), car->VehiclePoints.EnterFromPositions[1]->position()));
    EXPECT_TRUE(Near(car->GetExitPosition(false), car->VehiclePoints.EnterFromPositions[0]->position()));
    // Read the result by axis. At yaw 0 the right axis is +x, and the point at x 3 lies 2 from the
    // car's position plus that axis but 4 from the position minus it, which gives true.
    EXPECT_TRUE(car->PointOnTheLeft({3, 0, 0})) << "nearer to the position plus the right axis";
    EXPECT_FALSE(car->PointOnTheLeft({-3, 0, 0}));
}

TEST_F(DrivableVehicleTest, TheInstantEntryDrivesTheCarAndTheInstantExitPutsHimOut) {
    DrivableCar* car = TakeCar({0, 0, 0});
    RunFor(0.5);
    // The hero needs a body of his own here, because entry makes it kinematic and exit has to undo
    // that.
    hero->gameObject()->AddComponent<Engine::RigidBody>();
    Engine::Templates::Register("TestHeroSeat", [](Engine::GameObject& root) { root.AddComponent<DriverStatus>(); });
    hero->DriverStatusPrefab = Engine::Templates::Get("TestHeroSeat");
    hero->transform()->SetPosition({-2.0f, 0, 0});
    hub->InstantEnterVehicle(car, false);
    ASSERT_TRUE(hub->inVehicle);
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), car);
    EXPECT_NE(car->Controller(), nullptr) << "driven";
    EXPECT_EQ(hero->transform()->parent(), car->transform()) << "seated at once";
    EXPECT_FALSE(hero->enabled()) << "his own step stops while he sits";
    EXPECT_FALSE(hero->GetComponent<Engine::CapsuleCollider>()->enabled()) << "his body is out of the way";
    EXPECT_TRUE(hero->GetComponent<Engine::RigidBody>()->isKinematic());
    ASSERT_NE(car->CurrentDriver.Get(), nullptr);
    EXPECT_EQ(car->CurrentDriver->Faction, hero->Faction) << "his driver status stands for him";
    EXPECT_FLOAT_EQ(car->CurrentDriver->Health.Current, hero->Health.Current);

    // The exit is checked without any step after it, so hero, hub and car must all be released
    // within this one call.
    hub->InstantExitVehicle();
    EXPECT_FALSE(hub->inVehicle);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_TRUE(hero->enabled());
    EXPECT_TRUE(hero->GetComponent<Engine::CapsuleCollider>()->enabled());
    EXPECT_FALSE(hero->GetComponent<Engine::RigidBody>()->isKinematic());
    EXPECT_EQ(car->Controller(), nullptr);
    EXPECT_EQ(car->CurrentDriver.Get(), nullptr);
    // The bounds bracket a place next to the door: the collider is 1.8 wide, so its side lies 0.9
    // from the middle.
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), car->transform()->position()), 3.5f) << "beside the car";
    EXPECT_GT(Vector3::Distance(hero->transform()->position(), car->transform()->position()), 1.0f) << "not inside it";
}
