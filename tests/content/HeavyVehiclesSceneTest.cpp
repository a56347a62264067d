// The heavy vehicles in "GamePlay": the helicopter, the tank and the mech parked west of the car row; the hero
// flies the helicopter, drives the tank and walks the mech 100 m each and gets out; a flying helicopter and a
// firing tank drawn (flying_helicopter.png and firing_tank.png are kept in the test's working directory).
#include "content/templates/vehicles/HeavyVehicles.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableHelicopter.h"
#include "game/vehicles/DrivableMech.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/RangeWeaponProjectile.h"
#include "game/vehicles/controllers/MechAnimationController.h"
#include "game/vehicles/controllers/TankGunController.h"

#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

// Puts the hero into each parked heavy vehicle, moves it a set distance through the virtual input
// axes and gets him out again. Load fills the shared pointers to the parked row, the interaction
// hub and the hero, so it has to run before the other helpers. The row is addressed by index:
// helicopter 0, tank 1, mech 2. Each drive holds an axis at 1, steps until the distance is reached
// or the step limit runs out, and then releases the axis. The limits are written as 50 steps for
// each second.
class HeavyVehiclesScene : public GamePlayWorld {
protected:
    void TearDown() override {
        // The input manager's state is static and would carry over into the next test, so the lift
        // axis and the fire buttons are released here however the test ended.
        CPIM::SetAxisZero("Vertical_Heli");
        for (const char* button : {"Fire", "Fire2"}) CPIM::SetButtonUp(button);
        GamePlayWorld::TearDown();
    }
    void Load() {
        SkipIntro();
        LoadCity();
        Step(2);
        parked = nullptr;
        // There can be several parked rows, so the heavy one is picked by its object's name.
        for (auto* row : Engine::Object::FindObjectsOfType<Content::Vehicles::ParkedCars>())
            if (row->gameObject()->name() == "ParkedHeavyVehicles") parked = row;
        ASSERT_NE(parked, nullptr);
        // Parked reads this list by index, so the tests rely on all three vehicles having been
        // spawned.
        ASSERT_EQ(parked->spawned.size(), 3u);
        hub = PlayerInteractionsManager::Instance();
        ASSERT_NE(hub, nullptr);
        hero = hub->Player();
        ASSERT_NE(hero, nullptr);
    }
    template <typename T>
    T* Parked(std::size_t i) const {
        // An index past the list throws, while a vehicle that is gone or has no component of type
        // T gives null. The tests use the latter to check the kind of each vehicle.
        GameObject* vehicle = parked->spawned.at(i).Get();
        return vehicle ? vehicle->GetComponent<T>() : nullptr;
    }
    // Offered from beside its door: he walks to the helicopter's door; the tank and the mech take him at once.
    void GetIn(Game::Vehicle::DrivableVehicle* vehicle) { GetInThroughOffer(vehicle, BesideDoor(*vehicle)); }
    void GetOut() {
        // The axes are released first, so that no driving input is still held when he leaves the
        // vehicle.
        CPIM::SetAxisZero("Vertical");
        CPIM::SetAxisZero("Horizontal");
        hub->GetOutFromVehicle(false);
        EXPECT_FALSE(hub->inVehicle);
        // A jump out of a flying helicopter lets go of it as the jump ends.
        for (int i = 0; i < 50 * 3 && hero->transform()->parent(); ++i) Step();
        EXPECT_EQ(hero->transform()->parent(), nullptr);
    }
    // Out of the parked row into the lane beside it, facing down the street (west, or east past the car row).
    void IntoTheLane(Game::Vehicle::DrivableVehicle* vehicle, float heading = 270.0f) {
        Engine::RigidBody* body = vehicle->MainRigidbody();
        const Vector3 at = vehicle->transform()->position() + Vector3(0, 0, -5.0f);
        body->SetPosition(at);
        // Heading 270 turns the vehicle to face -X, which is west, and 90 turns it to face +X.
        body->SetRotation(Engine::Quaternion::Euler(0, heading, 0));
        // The transform gets the same pose as the body, so code that reads either one before the
        // next step finds the vehicle in the lane.
        vehicle->transform()->SetPositionAndRotation(at, Engine::Quaternion::Euler(0, heading, 0));
        // Lets the vehicle settle on the road before anyone gets in.
        RunFor(1.0);
    }
    // Flies the helicopter up to some 20 m after its cabin and spin-up time.
    Game::Vehicle::HelicopterController* TakeOff(Game::Vehicle::DrivableHelicopter* heli) {
        GetIn(heli);
        auto* controller = dynamic_cast<Game::Vehicle::HelicopterController*>(heli->Controller());
        // Returns before any lift is applied if the vehicle has another kind of controller; the
        // caller checks for null.
        if (!controller) return nullptr;
        RunFor(5.0 + 10.2);
        CPIM::SetAxis("Vertical_Heli", 1.0f);
        // The lift axis is held for at most 500 steps, or 10 s. The limit of 20 m is a world
        // height, not a height gained.
        for (int i = 0; i < 50 * 10 && heli->transform()->position().y < 20.0f; ++i) Step();
        CPIM::SetAxis("Vertical_Heli", 0.0f);
        return controller;
    }

    Content::Vehicles::ParkedCars* parked = nullptr;
    PlayerInteractionsManager* hub = nullptr;
    Player* hero = nullptr;
};

}  // namespace

TEST_F(HeavyVehiclesScene, TheHelicopterTheTankAndTheMechStandParkedNearTheStart) {
    Load();
    // The vehicles settle on their suspension or legs first, since the checks below want them
    // nearly motionless.
    RunFor(3.0);
    const char* names[] = {"helicopter", "tank", "mech"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* vehicle = Parked<Game::Vehicle::DrivableVehicle>(i);
        ASSERT_NE(vehicle, nullptr) << names[i];
        EXPECT_LT(Vector3::Distance(vehicle->transform()->position(), hero->transform()->position()), 90.0f) << names[i];
        EXPECT_LT(vehicle->MainRigidbody()->velocity().magnitude(), 0.1f) << names[i] << " stands still";
        // The dot product is the cosine of the tilt, so 0.99 allows about 8 degrees.
        EXPECT_GT(Vector3::Dot(vehicle->transform()->up(), Vector3::up), 0.99f) << names[i] << " stands level";
    }
    EXPECT_NE(Parked<Game::Vehicle::DrivableHelicopter>(0), nullptr);
    EXPECT_NE(Parked<Game::Vehicle::DrivableTank>(1), nullptr);
    EXPECT_NE(Parked<Game::Mech::DrivableMech>(2), nullptr);

    // Drawn from the street, the camera following a point across from the tank.
    GameObject* viewpoint = GameObject::Create("Viewpoint");
    // 9 m to the -Z side of the tank and 2 m up, unrotated, so the point faces +Z toward the row.
    viewpoint->transform()->SetPositionAndRotation(Parked<Game::Vehicle::DrivableVehicle>(1)->transform()->position() + Vector3(0, 2, -9),
                                                   Engine::Quaternion::Euler(0, 0, 0));
    Game::Character::CameraManager::Instance()->SetCameraTarget(viewpoint->transform());
    // Time for the camera to move over to its new target before the picture is taken.
    RunFor(1.0);
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("parked_heavy_vehicles.png", [this] { Step(); }, &path).has_value()) << path;
}

TEST_F(HeavyVehiclesScene, TheHeroFliesTheHelicopterAHundredMetresAndGetsOut) {
    Load();
    auto* heli = Parked<Game::Vehicle::DrivableHelicopter>(0);
    ASSERT_NE(heli, nullptr);
    // Taken before the take-off, so the climb counts toward the distance: at 20 m above this
    // point, 110 m in a straight line is about 108 m over the ground.
    const Vector3 start = heli->transform()->position();
    auto* controller = TakeOff(heli);
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(controller->IsGrounded());
    EXPECT_GT(heli->transform()->position().y, 15.0f) << "it lifted off";
    CPIM::SetAxis("Vertical", 1.0f);
    // Flies on to 110 m although 100 m is enough for the check, within a limit of 30 s.
    for (int i = 0; i < 50 * 30 && Vector3::Distance(heli->transform()->position(), start) < 110.0f; ++i) Step();
    CPIM::SetAxis("Vertical", 0.0f);
    EXPECT_GE(Vector3::Distance(heli->transform()->position(), start), 100.0f);
    RunFor(1.0);
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    std::string path;
    const auto image = DrawnFrames::Capture("flying_helicopter.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value()) << path;
    // He leaves in mid-air here, which is the case the wait in GetOut is for.
    GetOut();
}

TEST_F(HeavyVehiclesScene, TheHeroDrivesTheTankAHundredMetresFiresAndGetsOut) {
    Load();
    auto* tank = Parked<Game::Vehicle::DrivableTank>(1);
    ASSERT_NE(tank, nullptr);
    IntoTheLane(tank);
    GetIn(tank);
    // Read after the move into the lane, so those 5 m do not count as driven.
    const Vector3 start = tank->transform()->position();
    CPIM::SetAxis("Vertical", 1.0f);
    // The limit of 60 s means the tank must average at least 100 / 60, or about 1.7 m/s.
    for (int i = 0; i < 50 * 60 && Vector3::Distance(tank->transform()->position(), start) < 100.0f; ++i) Step();
    CPIM::SetAxis("Vertical", 0.0f);
    EXPECT_GE(Vector3::Distance(tank->transform()->position(), start), 100.0f);
    // Lets the tank roll to a stop before it fires.
    RunFor(2.0);
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    auto* gun = tank->gunControll.Get();
    ASSERT_NE(gun, nullptr);
    // The check further down looks for Projectile objects, so the cannon has to be of the kind
    // that launches them.
    ASSERT_NE(dynamic_cast<Game::Weapons::RangeWeaponProjectile*>(gun->Cannon()), nullptr) << "the cannon fires shells";
    CPIM::SetButtonDown("Fire");
    // The button stays down for two steps, and this must give exactly one shot.
    Step(2);
    CPIM::SetButtonUp("Fire");
    std::string path;
    const auto image = DrawnFrames::Capture("firing_tank.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value()) << path;
    EXPECT_EQ(gun->Shots(), 1);
    const auto shells = Engine::Object::FindObjectsOfType<Game::Weapons::Projectile>();
    ASSERT_EQ(shells.size(), 1u) << "a shell in flight";
    // Measures how far the shell is along the barrel's direction: 5 m straight ahead gives 5,
    // while 5 m to the side gives 0 and a shell behind the muzzle gives less than 0.
    EXPECT_GT(Vector3::Dot(shells.front()->transform()->position() - tank->MainGunOut->transform()->position(),
                           tank->MainGunOut->transform()->forward()),
              1.0f)
        << "out of the barrel";
    GetOut();
}

TEST_F(HeavyVehiclesScene, TheHeroWalksTheMechAHundredMetresAndGetsOut) {
    Load();
    auto* mech = Parked<Game::Mech::DrivableMech>(2);
    ASSERT_NE(mech, nullptr);
    // Faces the mech east, past the car row, where the tank is turned west.
    IntoTheLane(mech, 90.0f);
    GetIn(mech);
    RunFor(2.0);  // stands up
    // Read only once the mech has stood up, so that any shift while rising is not counted as
    // walking.
    const Vector3 start = mech->transform()->position();
    CPIM::SetAxis("Vertical", 1.0f);
    for (int i = 0; i < 50 * 50 && Vector3::Distance(mech->transform()->position(), start) < 100.0f; ++i) Step();
    CPIM::SetAxis("Vertical", 0.0f);
    EXPECT_GE(Vector3::Distance(mech->transform()->position(), start), 100.0f);
    // A cosine again: 0.98 allows a lean of about 11 degrees, a little more than for the parked
    // vehicles.
    EXPECT_GT(Vector3::Dot(mech->transform()->up(), Vector3::up), 0.98f) << "upright while it walks";
    GetOut();
    RunFor(3.0);
    // The mech's animator being switched off is the sign that it has finished sitting down, for
    // which it gets 3 s after he leaves.
    EXPECT_FALSE(mech->AnimationController->animator()->enabled()) << "sat down";
}
