// Cars in "GamePlay": the parked row and the garage car beside the hero's start; the hero gets into a parked
// car, drives 200 m down the street, rams a wall until the car burns and explodes; and a burning car drawn
// (burning_car.png is kept in the test's working directory).
#include "content/ProjectSettings.h"
#include "content/templates/city/TrafficTemplates.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/DriverStatus.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/GarageSensor.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Vehicle::DrivableCar;
using Game::Vehicle::SmokeState;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

// Plays the city with its parked cars and drives them through the same input axes as the player.
// Load brings the scene up and finds the row, the hub and the hero; the driving tests then put the
// hero at the wheel through the offer to get in. From there a test writes the axes and steps the
// world itself, reading the car's place, health and smoke after each step. Every loop has a limit
// of steps, so a car that gets stuck ends in a failed check and not in an endless run.
class CarsScene : public GamePlayWorld {
protected:
    // Called by the tests rather than by SetUp, so that one can open its window first. A failed
    // ASSERT leaves only this function, which is why the helper below asks HasFatalFailure before
    // it goes on.
    void Load() {
        SkipIntro();
        LoadCity();
        Step(2);
        parked = Engine::Object::FindObjectOfType<Content::Vehicles::ParkedCars>();
        ASSERT_NE(parked, nullptr);
        hub = PlayerInteractionsManager::Instance();
        ASSERT_NE(hub, nullptr);
        hero = hub->Player();
        ASSERT_NE(hero, nullptr);
    }
    // The scene loaded and the hero at the wheel of the first parked car, got in through the offer; null on a failure.
    DrivableCar* AtTheWheelOfTheFirstParkedCar() {
        Load();
        if (HasFatalFailure()) return nullptr;
        RunFor(0.5);
        DrivableCar* car = Parked(0);
        EXPECT_NE(car, nullptr);
        if (!car) return nullptr;
        // The offer is taken from beside the car's door, so getting in runs the way it does for a
        // player; a failure in there is turned into null on the next line.
        GetInThroughOffer(car, BesideDoor(*car));
        return HasFatalFailure() ? nullptr : car;
    }
    DrivableCar* Parked(std::size_t i) const {
        GameObject* car = parked->spawned.at(i).Get();
        return car ? car->GetComponent<DrivableCar>() : nullptr;
    }
    // Throttle and steering as the drive stick writes them, for that long.
    void Drive(float throttle, float steer, double seconds) {
        CPIM::SetAxis("Vertical", throttle);
        CPIM::SetAxis("Horizontal", steer);
        RunFor(seconds);
    }

    Content::Vehicles::ParkedCars* parked = nullptr;
    PlayerInteractionsManager* hub = nullptr;
    Player* hero = nullptr;
};

}  // namespace

TEST_F(CarsScene, ARowOfParkedCarsAndTheGarageCarStandBesideTheStart) {
    Load();
    const auto cars = Content::Vehicles::CarTemplates::Cars();
    // One car per template row and in the same order, so the index below serves both lists.
    ASSERT_EQ(parked->spawned.size(), cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        DrivableCar* car = Parked(i);
        ASSERT_NE(car, nullptr) << cars[i].name;
        EXPECT_LT(Vector3::Distance(car->transform()->position(), hero->transform()->position()), 60.0f) << cars[i].name;
    }
    // The cars get two seconds to settle on their substrates before they are asked to stand still,
    // at under 0.05 m/s, and level.
    RunFor(2.0);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        DrivableCar* car = Parked(i);
        EXPECT_LT(car->MainRigidbody()->velocity().magnitude(), 0.05f) << cars[i].name << " stands still";
        EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up), 0.99f) << cars[i].name << " stands level";
        EXPECT_NEAR(car->transform()->position().y, 0.0f, 0.1f) << cars[i].name << " on its substrate";
    }
    auto* garage = Game::Vehicle::GarageSensor::Instance();
    ASSERT_NE(garage, nullptr);
    GameObject* garageCar = garage->GarageRespawner->controlledObject.Get();
    ASSERT_NE(garageCar, nullptr);
    EXPECT_EQ(garage->enteredVehicles.size(), 1u) << "the garage car stands in its spot";
}

TEST_F(CarsScene, TheHeroDrivesAParkedCarDownTheStreetAndRamsAWallUntilItExplodes) {
    DrivableCar* car = AtTheWheelOfTheFirstParkedCar();
    if (!car) return;
    ASSERT_EQ(hub->LastDrivableVehicle.Get(), car);
    auto* controller = dynamic_cast<Game::Vehicle::CarController*>(car->Controller());
    ASSERT_NE(controller, nullptr);
    auto* cameras = Game::Character::CameraManager::Instance();
    EXPECT_EQ(cameras->CameraTarget.Get(), car->transform()) << "the camera follows the car";
    EXPECT_EQ(cameras->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::ThirdPersonVehicle);
    Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
    auto& pools = Game::GlobalComponent::PoolManager::Instance();
    // Tells whether the car is still out in the world. When it explodes it goes back to its pool
    // and is not destroyed, so the car and its status can still be read after this turns false.
    auto inUse = [&] { return pools.IsInUse(car->gameObject()); };

    // Steers for a point: full throttle unless told, the wheel turned toward the point.
    auto steerFor = [&](const Vector3& point, float throttle) {
        const Vector3 to = point - car->transform()->position();
        // The angle to the point is signed about the up axis and 30 degrees is full lock: 15
        // degrees to the right gives 0.5, and 45 is cut to 1.
        const float angle = Vector3::SignedAngle(car->transform()->forward(), {to.x, 0, to.z}, Vector3::up);
        CPIM::SetAxis("Vertical", throttle);
        CPIM::SetAxis("Horizontal", std::clamp(angle / 30.0f, -1.0f, 1.0f));
        Step();
    };
    // 200 m east in the lane beside the parked row.
    const Vector3 start = car->transform()->position();
    // The lane lies 3 m beside the parked row, on the side of smaller z, so the car passes the
    // others without touching them.
    const float lane = start.z - 3.0f;
    int steps = 0;
    for (; steps < 50 * 25 && car->transform()->position().x - start.x < 200.0f; ++steps) {
        const Vector3 at = car->transform()->position();
        // Out of the parked row at a sharp angle, then down the lane.
        const float lookAhead = std::abs(at.z - lane) > 1.0f ? 3.0f : 12.0f;
        // The nearer the point, the sharper the turn. With the car heading east and 3 m off the
        // lane, a point 3 m ahead lies at 45 degrees and gives full lock; 1 m off, a point 12 m
        // ahead lies at about 5 degrees and gives a sixth of it. Above a speed of 60 the throttle
        // is let go.
        steerFor({at.x + lookAhead, 0, lane}, controller->speed < 60.0f ? 1.0f : 0.0f);
    }
    const Vector3 end = car->transform()->position();
    EXPECT_GE(end.x - start.x, 200.0f) << "in " << steps * 0.02f << " s";
    EXPECT_LT(std::abs(end.z - lane), 1.5f) << "in its lane";
    EXPECT_GT(status->HealthProcent(), 0.9f) << "the street was clear";

    // Turn north, toward the block beyond the pavement.
    auto holdNorth = [&](float throttle, float turn) {
        // Brings the heading into -180 to 180, so 350 becomes -10 and the car steers back the
        // short way. North is 0.
        const float yaw = std::remainder(car->transform()->eulerAngles().y, 360.0f);
        CPIM::SetAxis("Vertical", throttle);
        // Backing up, the wheel turns the other way.
        const float hold = std::clamp((throttle < 0.0f ? yaw : -yaw) / 30.0f, -1.0f, 1.0f);
        // A turn other than zero is used as it is; zero means hold north. A heading of 15 gives
        // -0.5 going forward and 0.5 in reverse.
        CPIM::SetAxis("Horizontal", turn != 0.0f ? turn : hold);
        Step();
        return yaw;
    };
    for (int i = 0; i < 50 * 3 && controller->speed > 3.0f; ++i) holdNorth(-1.0f, 0.0f);  // brake
    // Comes off the street's eastward heading with full left lock at half throttle, until within
    // 10 degrees of north; the holding steer of the rams takes out the rest.
    for (int i = 0; i < 50 * 8 && std::abs(std::remainder(car->transform()->eulerAngles().y, 360.0f)) > 10.0f; ++i)
        holdNorth(0.5f, -1.0f);

    // Rams: back across the street, then full throttle into the block, until the car goes up.
    bool sawBurning = false, sawCritical = false;
    int rams = 0;
    // Only the buildings' layer is asked, so no car or pedestrian in between can be taken for the
    // wall. The point that is hit then serves as the mark for every run-up.
    const int buildings = Content::ProjectSettings::LayerMaskOf({"ComplexStaticObject"});
    Engine::RaycastHit wall;
    ASSERT_TRUE(Engine::Physics::Raycast(car->transform()->position() + Vector3(0, 0.8f, 0), Vector3::forward, wall, 40.0f, buildings))
        << "a building north of the street";
    // Ramming ends as soon as the car burns or is gone; the loop further down waits for the rest.
    for (; rams < 16 && inUse() && !status->Burning(); ++rams) {
        // A run-up of some 12 m.
        for (int i = 0; i < 150 && inUse() && car->transform()->position().z > wall.point().z - 14.0f; ++i) holdNorth(-1.0f, 0.0f);
        // Starts from zero for each ram. The car has to pass a speed of 8 before falling below 3
        // counts as the wall; without that, the standing start would end the ram at its first
        // step.
        float top = 0;
        for (int i = 0; i < 150 && inUse(); ++i) {
            holdNorth(1.0f, 0.0f);
            top = std::max(top, controller->speed);
            // The flags stay set once seen. They are read while the car is moving, because its
            // state after the return to the pool need not tell what happened before.
            sawBurning = sawBurning || status->Burning();
            sawCritical = sawCritical || status->CurrentSmokeState() == SmokeState::Critical;
            if (top > 8.0f && controller->speed < 3.0f) break;  // stopped at the wall
        }
    }
    // Burning, it goes up on its own if the rams have not finished it.
    for (int i = 0; i < 50 * 20 && inUse(); ++i) {
        // Read before the step, so the last state the car had in the world is still caught when
        // that step blows it up.
        sawBurning = sawBurning || status->Burning();
        CPIM::SetAxis("Vertical", 0.0f);
        Step();
    }
    EXPECT_TRUE(sawBurning) << "it burned before it went up";
    EXPECT_TRUE(sawCritical);
    ASSERT_FALSE(inUse()) << "exploded and went back to its pool after " << rams << " rams";
    GameObject* wreck = status->DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(pools.IsInUse(wreck)) << "its wreck lies there";
    // Measured from where the drive down the street ended, so the 30 m leave room for the turn,
    // the run-ups and the wall.
    EXPECT_LT(Vector3::Distance(wreck->transform()->position(), end), 30.0f) << "where the car went up";
    EXPECT_TRUE(hero->Dead) << "the hero went up with it";
    // The hero rode as part of the car; still attached, he would have gone into the pool with it.
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_FALSE(hub->inVehicle);
}

TEST_F(CarsScene, APedestrianTheHerosCarRunsOverIsHitByTheHeroAtTheWheel) {
    DrivableCar* car = AtTheWheelOfTheFirstParkedCar();
    if (!car) return;
    // Kept before the run, as the very entity that must later be named as the hitter.
    HitEntity* atTheWheel = car->CurrentDriver.Get();
    ASSERT_NE(atTheWheel, nullptr);
    ASSERT_EQ(atTheWheel->Faction, Faction::Player);
    FactionsManager& factions = FactionsManager::Instance();
    // The figure before the crime; the check at the end asks only that it has fallen, not by how
    // much.
    const float police = factions.GetPlayerRelationsValue(Faction::Police);

    // A pedestrian stands in the lane beside the parked row, 30 m down the street.
    const Vector3 start = car->transform()->position();
    const float lane = start.z - 3.0f;
    auto* npc = Game::GlobalComponent::PoolManager::Instance().GetFromPool<Game::Enemy::BaseNPC>(
        Engine::Templates::Get(Content::City::TrafficTemplates::kPedestrians[0]), Vector3(start.x + 30.0f, 0.1f, lane));
    ASSERT_NE(npc, nullptr);
    auto* status = npc->GetComponent<Game::Enemy::HumanoidStatusNPC>();
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->Faction, Faction::Civilian);
    std::vector<HitEntity*> hitters;
    // Notes whoever is named for each hit, in order. The first entry ends the drive and is the one
    // checked, so later hits cannot change the result.
    status->OnHitEvent += [&](HitEntity* by) { hitters.push_back(by); };

    for (int i = 0; i < 50 * 10 && hitters.empty(); ++i) {
        const Vector3 at = car->transform()->position();
        // The same steering as on the street drive, a near point to leave the row and a far one to
        // keep the lane, but at full throttle throughout, for ten seconds at most.
        const float lookAhead = std::abs(at.z - lane) > 1.0f ? 3.0f : 12.0f;
        const Vector3 to = Vector3(at.x + lookAhead, 0, lane) - at;
        const float angle = Vector3::SignedAngle(car->transform()->forward(), {to.x, 0, to.z}, Vector3::up);
        CPIM::SetAxis("Vertical", 1.0f);
        CPIM::SetAxis("Horizontal", std::clamp(angle / 30.0f, -1.0f, 1.0f));
        Step();
    }
    CPIM::SetAxis("Vertical", 0.0f);
    ASSERT_FALSE(hitters.empty()) << "the car reached the pedestrian";
    EXPECT_EQ(hitters.front(), atTheWheel) << "the hero at the wheel ran him over";
    EXPECT_LT(factions.GetPlayerRelationsValue(Faction::Police), police) << "a crime the police hold against the hero";
}

TEST_F(CarsScene, ABurningCarSmokesBlackWithFlames) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    DrivableCar* car = Parked(0);
    ASSERT_NE(car, nullptr);
    // The hero at the wheel: the vehicle camera follows the car.
    GetInThroughOffer(car, BesideDoor(*car));
    if (HasFatalFailure()) return;
    Game::Vehicle::VehicleStatus* status = car->GetVehicleStatus();
    hub->inVehicle = false;  // hit as a parked car would be, so it burns whoever sits in it
    // Critical: a quarter of its health left (hits take twice their damage).
    status->OnHit(Game::Character::CharacterController::DamageType::Bullet, nullptr, status->Health.Max * 0.38f,
                  status->transform()->position(), Vector3::up, 0.0f);
    // From full health, 0.38 taken twice is 0.76, which leaves 0.24 of the maximum: low enough to
    // be critical and still not destroyed.
    ASSERT_TRUE(status->Burning());
    ASSERT_EQ(status->CurrentSmokeState(), SmokeState::Critical);
    // Put back at once, as the hero is still at the wheel; the camera must have stayed in its
    // vehicle mode through the hit.
    hub->inVehicle = true;
    EXPECT_EQ(Game::Character::CameraManager::Instance()->GetCurrentCameraMode()->Type(),
              Game::Character::Modes::Type::ThirdPersonVehicle);
    // Two seconds let smoke and flames build up before the picture is taken; the check after it
    // makes sure that the car has not blown up meanwhile.
    RunFor(2.0);
    ASSERT_TRUE(status->Burning()) << "still burning";
    std::string path;
    const auto image = DrawnFrames::Capture("burning_car.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    long smoke = 0, flame = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const auto& p = image->pixels[static_cast<std::size_t>(y * image->width + x)];
            // Smoke is anything dark in all three channels. Flame is orange: (255, 140, 30)
            // counts, while a yellow of (255, 220, 30) has too much green.
            if (p[0] < 60 && p[1] < 60 && p[2] < 60) ++smoke;
            if (p[0] > 220 && p[1] > 90 && p[1] < 200 && p[2] < 80) ++flame;
        }
    // Held as a double so that the shares below are not cut to zero by whole-number division. At
    // 1280 by 720 there are 921600 pixels, so smoke needs more than 9216 of them and flames at
    // least 922.
    const double all = static_cast<double>(image->width) * image->height;
    EXPECT_GT(smoke / all, 0.01) << "black smoke over the car: " << path;
    EXPECT_GT(flame / all, 0.001) << "flames: " << path;
}
