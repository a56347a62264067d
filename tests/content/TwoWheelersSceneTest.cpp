// Two-wheelers in "GamePlay": the motorcycle and the bicycle parked at the end of the cars' row; the hero rides
// the motorcycle 100 m down the street leaning into a curve, pedals the bicycle with its animator following the
// speed, and is put out and sunk when he rides into the river; the parked pair drawn (two_wheelers.png is kept
// in the test's working directory).
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/vehicles/ParkedCars.h"
#include "content/templates/vehicles/TwoWheelerTemplates.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableBike.h"
#include "game/vehicles/DrivableMotorcycle.h"
#include "game/vehicles/WaterScript.h"
#include "game/vehicles/controllers/BikeController.h"
#include "game/vehicles/controllers/MotorcycleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Vehicle::DrivableBike;
using Game::Vehicle::DrivableMotorcycle;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

// The fixture loads the city, takes the motorcycle and the bicycle from the "ParkedTwoWheelers"
// row, and lets each test ride them by setting input axes and stepping the world. Load() has to
// come first, because every pointer below is null until it has run. An ASSERT that fails inside a
// helper leaves only that helper, which is why the riding tests ask HasFatalFailure() after the
// hero has got on.
class TwoWheelersScene : public GamePlayWorld {
protected:
    // The row is read after two steps because the size check needs both vehicles to be spawned by
    // then. Order matters: the motorcycle is taken from index 0 and the bicycle from index 1, and
    // a swapped row fails the null checks.
    void Load() {
        SkipIntro();
        LoadCity();
        Step(2);
        parked = Engine::GameObject::Find("ParkedTwoWheelers")->GetComponent<Content::Vehicles::ParkedCars>();
        ASSERT_NE(parked, nullptr);
        ASSERT_EQ(parked->spawned.size(), 2u);
        moto = parked->spawned[0]->GetComponent<DrivableMotorcycle>();
        bike = parked->spawned[1]->GetComponent<DrivableBike>();
        ASSERT_NE(moto, nullptr);
        ASSERT_NE(bike, nullptr);
        hub = PlayerInteractionsManager::Instance();
        hero = hub->Player();
        ASSERT_NE(hero, nullptr);
    }
    // Out of the parked row into the lane beside it, heading down the street.
    void PullOut(Game::Vehicle::DrivableVehicle* vehicle) {
        // The offset is in world axes and does not turn with the vehicle: 3.5 m toward -z and 5 cm
        // up. The half second afterwards lets it drop back onto its wheels before anyone gets on.
        vehicle->MainRigidbody()->transform()->SetPosition(vehicle->transform()->position() + Vector3(0, 0.05f, -3.5f));
        RunFor(0.5);
    }
    // One frame of riding along the line from `from` toward `ahead`: the stick turned toward a point 15 m on
    // along that line, as a player holds a lane.
    static void SteerFor(const Game::Vehicle::DrivableVehicle* vehicle, const Vector3& from, const Vector3& ahead) {
        const Vector3 along = (ahead - from).normalized();
        const Vector3 at = vehicle->transform()->position();
        // The dot product is the distance already covered along the line, so the target always
        // stays 15 m ahead of the rider's own progress. At 40 m along and 2 m to the side the
        // target is the point 55 m along the line, which pulls him back gradually.
        const Vector3 point = from + along * (Vector3::Dot(at - from, along) + 15.0f);
        const Vector3 local = vehicle->transform()->InverseTransformPoint(point);
        // The bearing is zero straight ahead and grows toward local +x. With the vehicle parallel
        // to the line and 2 m off it, atan2(2, 15) is about 7.6 degrees, which gives a stick of
        // 0.38; from 20 degrees on the stick is fully over.
        const float bearing = std::atan2(local.x, local.z) * Engine::Mathf::Rad2Deg;
        CPIM::SetAxis("Horizontal", std::clamp(bearing / 20.0f, -1.0f, 1.0f));
    }
    // He walks up from behind it.
    void GetOnBeside(Game::Vehicle::DrivableVehicle* vehicle) {
        // The 1.2 m is along world +z, opposite to the shift in PullOut(), so after a pull-out he
        // stands between the vehicle and its old place in the row.
        GetInThroughOffer(vehicle, vehicle->transform()->position() + Vector3(0, 0, 1.2f));
    }

    // Raw pointers into the loaded scene; the fixture does not own or delete what they point to.
    Content::Vehicles::ParkedCars* parked = nullptr;
    DrivableMotorcycle* moto = nullptr;
    DrivableBike* bike = nullptr;
    PlayerInteractionsManager* hub = nullptr;
    Player* hero = nullptr;
};

}  // namespace

TEST_F(TwoWheelersScene, MotorcycleAndBicycleStandParkedBesideTheStart) {
    Load();
    RunFor(2.0);
    // The casts give both pointers the one base type that a braced list needs for its elements.
    for (Game::Vehicle::DrivableVehicle* vehicle : {static_cast<Game::Vehicle::DrivableVehicle*>(moto),
                                                     static_cast<Game::Vehicle::DrivableVehicle*>(bike)}) {
        SCOPED_TRACE(vehicle->name());
        EXPECT_LT(Vector3::Distance(vehicle->transform()->position(), hero->transform()->position()), 80.0f);
        EXPECT_LT(vehicle->MainRigidbody()->velocity().magnitude(), 0.05f) << "stands still";
        // up().y is the cosine of the tilt, so 0.99 allows about 8 degrees from vertical.
        EXPECT_GT(vehicle->transform()->up().y, 0.99f) << "upright on its stand";
        EXPECT_NEAR(vehicle->transform()->position().y, 0.0f, 0.12f) << "on its wheels";
    }
}

TEST_F(TwoWheelersScene, HeroRidesTheMotorcycleAHundredMetresLeaningIntoACurve) {
    Load();
    RunFor(0.5);
    PullOut(moto);
    GetOnBeside(moto);
    if (HasFatalFailure()) return;
    // Fetched once he is on, since the vehicle has a controller only while it is ridden; the end
    // of the test expects it to be null again.
    auto* controller = dynamic_cast<Game::Vehicle::MotorcycleController*>(moto->Controller());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Game::Character::CameraManager::Instance()->CameraTarget.Get(), moto->transform());
    // Measured after he has got on, so the shift out of the row does not count toward the 100 m.
    // SteerFor() uses only the direction to the far point, so its 200 m merely has to lie beyond
    // the finish.
    const Vector3 from = moto->transform()->position();
    const Vector3 downTheStreet = from + moto->transform()->forward() * 200.0f;
    CPIM::SetAxis("Vertical", 1.0f);
    // The loop ends at 100 m or after 600 steps, whichever comes first; the distance check after
    // it tells the two apart.
    for (int i = 0; i < 50 * 12 && Vector3::Distance(moto->transform()->position(), from) < 100.0f; ++i) {
        SteerFor(moto, from, downTheStreet);
        Step();
    }
    EXPECT_GE(Vector3::Distance(moto->transform()->position(), from), 100.0f) << "100 m down the street";
    EXPECT_TRUE(hub->inVehicle) << "still on it";
    EXPECT_GT(controller->speed, 40.0f);

    // The throttle is still fully on from the straight, so he takes the curve at speed.
    CPIM::SetAxis("Horizontal", 0.6f);
    float roll = 0.0f;
    for (int i = 0; i < 25; ++i) {
        Step();
        // Euler angles may be reported as 0 to 360, where a lean of -10 degrees reads 350.
        // DeltaAngle turns that back into -10, and the minimum keeps the deepest lean of the 25
        // steps.
        roll = std::min(roll, Engine::Mathf::DeltaAngle(0, moto->transform()->eulerAngles().z));
    }
    EXPECT_LT(roll, -5.0f) << "it leans into the right-hand curve";
    CPIM::SetAxis("Horizontal", 0.0f);
    // Three seconds of backward stick take the speed off before he gets off, and the axis is
    // released so that it does not act on what follows.
    CPIM::SetAxis("Vertical", -1.0f);
    RunFor(3.0);
    CPIM::SetAxis("Vertical", 0.0f);
    Press("GetOut");
    EXPECT_FALSE(hub->inVehicle);
    EXPECT_EQ(moto->Controller(), nullptr);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
}

TEST_F(TwoWheelersScene, HeroPedalsTheBicycleAndItsRiderFollowsTheSpeed) {
    Load();
    RunFor(0.5);
    PullOut(bike);
    GetOnBeside(bike);
    if (HasFatalFailure()) return;
    auto* controller = dynamic_cast<Game::Vehicle::BikeController*>(bike->Controller());
    ASSERT_NE(controller, nullptr);
    Engine::Animator* animator = bike->animator();
    RunFor(1.5);  // he sits down
    EXPECT_TRUE(animator->GetBool("Sit"));
    // Stamina and position are both read before the first push on the pedals, so the later checks
    // cover the whole ride, including the first three seconds without steering.
    const float stamina = hero->stats.stamina.Current;
    const Vector3 from = bike->transform()->position();
    CPIM::SetAxis("Vertical", 1.0f);
    RunFor(1.0);
    const float slow = animator->GetFloat("Speed");
    RunFor(2.0);
    EXPECT_GT(animator->GetFloat("Speed"), slow) << "the pedalling follows the speed";
    // The animator's "Speed" is the bicycle's speed rescaled so that maxSpeed reads 4; at half of
    // maxSpeed it reads 2.
    EXPECT_NEAR(animator->GetFloat("Speed"), controller->Speed * 4.0f / controller->maxSpeed, 0.05f);
    EXPECT_EQ(animator->GetInteger("Direction"), 1);
    // The heading is taken after three seconds of riding but the line begins at the starting
    // point, so any drift to the side so far is steered out.
    const Vector3 downTheStreet = from + bike->transform()->forward() * 200.0f;
    for (int i = 0; i < 50 * 20 && Vector3::Distance(bike->transform()->position(), from) < 100.0f; ++i) {
        SteerFor(bike, from, downTheStreet);
        Step();
    }
    EXPECT_GE(Vector3::Distance(bike->transform()->position(), from), 100.0f);
    EXPECT_LT(hero->stats.stamina.Current, stamina) << "pedalling costs stamina";
    CPIM::SetAxis("Vertical", 0.0f);
    RunFor(3.0);
    Press("GetOut");
    EXPECT_FALSE(hub->inVehicle);
    EXPECT_FALSE(animator->enabled()) << "the rider animation is off again";
}

TEST_F(TwoWheelersScene, RidingIntoTheRiverPutsTheHeroOutAndSinksHim) {
    Load();
    GameObject* river = nullptr;
    // The loop keeps the last object found, and the pointer stays null when the scene has no
    // WaterScript at all.
    for (auto* water : Engine::Object::FindObjectsOfType<Game::Vehicle::WaterScript>()) river = water->gameObject();
    ASSERT_NE(river, nullptr) << "the city's water carries the water exit";
    RunFor(0.5);
    // No PullOut() here: the motorcycle is moved straight into the river, so the row does not
    // stand in its way.
    GetOnBeside(moto);
    if (HasFatalFailure()) return;
    const auto* volume = river->GetComponent<Engine::BoxCollider>();
    // The collider's centre is in the river's local space and has to be transformed before it can
    // serve as a world position.
    const Vector3 inside = river->transform()->TransformPoint(volume->center());
    moto->MainRigidbody()->transform()->SetPosition(inside);
    auto* lake = river->GetComponent<Game::Vehicle::WaterScript>();
    double start = -1.0;
    // A negative start means the water exit has not begun. The time is noted in the first step
    // that shows the flag, so it is exact to one step.
    for (int i = 0; i < 20 && start < 0.0; ++i) {
        Step();
        if (lake->cannotThowout) start = Engine::Time::time();
    }
    ASSERT_GE(start, 0.0) << "the motorcycle in the river starts the water exit";
    // Each wait is worked out from the same start, so earlier steps do not add up to a drift. With
    // a start of 10.0 the checks fall at about 11.04, 13.16 and 16.24.
    RunFor(start + 1.04 - Engine::Time::time());
    EXPECT_FALSE(hub->inVehicle) << "out 1 s later";
    RunFor(start + 3.16 - Engine::Time::time());
    EXPECT_TRUE(hero->enabled());
    // The stand-in hero's own mover puts him back on the river bed at once; the sink shows in its step.
    float deepest = 0.0f;
    for (int i = 0; i < 4; ++i) {
        Step();
        // The minimum is kept because he may be back up by the last of the four steps.
        deepest = std::min(deepest, hero->transform()->position().y);
    }
    EXPECT_LT(deepest, -20.9f) << "sunk to -21 m at 3.2 s";
    EXPECT_FALSE(hero->enabled()) << "no control while under";
    RunFor(start + 6.24 - Engine::Time::time());
    EXPECT_TRUE(hero->enabled()) << "his control back";
}

TEST_F(TwoWheelersScene, ParkedMotorcycleAndBicycleDrawn) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    RunFor(1.0);
    // The camera beside the pair, looking across them.
    const Vector3 mid = (moto->transform()->position() + bike->transform()->position()) * 0.5f;
    auto* cameras = Game::Character::CameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    // With the manager still on, the steps run during the capture could move the camera away from
    // the place set here.
    cameras->SetEnabled(false);
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->transform()->SetPosition(mid + Vector3(0, 2.4f, -9.0f));
    camera->transform()->LookAt(mid + Vector3(0, 0.5f, 0));
    // The buttons would hide part of the pair; this frame is about the vehicles.
    Content::HudCanvas::Find()->gameObject()->SetActive(false);
    std::string path;
    const auto image = DrawnFrames::Capture("two_wheelers.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    long orange = 0, blue = 0;
    for (const auto& p : image->pixels) {
        // The bounds are on red, green and blue: (230, 110, 30) counts as orange and (40, 120,
        // 200) as blue. The two red ranges do not overlap, so no pixel is counted twice.
        if (p[0] > 170 && p[1] > 60 && p[1] < 140 && p[2] < 60) ++orange;
        if (p[0] < 70 && p[1] > 90 && p[1] < 170 && p[2] > 150) ++blue;
    }
    EXPECT_GT(orange, 500) << "the motorcycle's tank and tail: " << path;
    EXPECT_GT(blue, 200) << "the bicycle's frame: " << path;
}
