// Getting into a car in the real "GamePlay": the hero walks up to a parked car, the get-in button shows the car
// icon within 6 m, he walks to the door and sits, the car panel and the vehicle camera take over, he drives and
// gets out on the free side; in the river his get-out is a swim, and the river's own sink lets him go. Drawn
// frames of the get-in button (vehicle_get_in.png) and of the hero at the wheel (vehicle_seated.png) are kept in
// the test's working directory.
#include "content/templates/interface/VehicleButtons.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableMotorcycle.h"
#include "game/vehicles/WaterScript.h"
#include "game/vehicles/controllers/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::ControlsPanelManager;
using Game::Character::ControlsType;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

// The fixture loads the whole "GamePlay" scene and finds the hero and the first parked car, and
// the tests then play by input alone: they hold an axis, step until a flag or a button changes,
// and press the on-screen buttons. Most waits are loops with a step limit, followed by a check of
// the awaited state, so a stuck hero fails the test instead of hanging it. Load() has to run
// before anything else touches the pointers.
class VehicleUseScene : public GamePlayWorld {
protected:
    // Every call loads the scene afresh and looks the objects up again, so a test may call it
    // repeatedly; pointers a test took from the previous scene must not be used afterwards.
    void Load() {
        SkipIntro();
        Engine::SceneManager::LoadSceneImmediate("GamePlay");
        RunFor(1.0);
        hub = PlayerInteractionsManager::Instance();
        ASSERT_NE(hub, nullptr);
        hero = hub->Player();
        ASSERT_NE(hero, nullptr);
        auto* parked = Engine::Object::FindObjectOfType<Content::Vehicles::ParkedCars>();
        ASSERT_NE(parked, nullptr);
        car = parked->spawned.at(0).Get()->GetComponent<Game::Vehicle::DrivableCar>();
        // The two-wheelers' row carries a ParkedCars component too, so this also checks that the
        // row found begins with a car.
        ASSERT_NE(car, nullptr);
    }
    // activeInHierarchy also takes the parents into account, so a button that is on inside a
    // switched-off panel counts as not shown.
    bool Shown(const Engine::Ref<Engine::UI::Button>& button) const { return button->gameObject()->activeInHierarchy(); }
    // Measured between the two origins, not from the car's side, so it stays above zero even with
    // the hero at the door.
    float ToCar() const { return Vector3::Distance(hero->transform()->position(), car->transform()->position()); }

    PlayerInteractionsManager* hub = nullptr;
    Player* hero = nullptr;
    Game::Vehicle::DrivableCar* car = nullptr;
};

}  // namespace

TEST_F(VehicleUseScene, TheHeroWalksUpGetsInDrivesAndGetsOutOnTheFreeSide) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    auto* cameras = Game::Character::CameraManager::Instance();

    // 8 m out from the driver's door, facing it, he walks up until the button offers the car.
    const Engine::Transform* door = car->VehiclePoints.EnterFromPositions.at(0).Get();
    // The door point faces the car, so its reversed forward leads away from it; the hero is placed
    // along that direction and turned to look back at the door.
    const Vector3 out = -door->forward();
    hero->transform()->SetPositionAndRotation(door->position() + out * 8.0f, Engine::Quaternion::LookRotation(-out));
    // The camera is reset after the hero has been moved, so that it starts again from his new
    // place and not from the old one.
    cameras->ResetCameraMode();
    cameras->GetCurrentCameraMode()->Reset();
    RunFor(1.0);
    EXPECT_FALSE(Shown(hub->GetInVehicleButton)) << "nothing near";
    // Negative means not offered yet. The first step that shows the button stores the distance and
    // thereby ends the loop, so offeredAt is where the offer began and not where he came to rest.
    float offeredAt = -1.0f;
    CPIM::SetAxis("Vertical", 0.6f);
    for (int i = 0; i < 50 * 8 && offeredAt < 0.0f; ++i) {
        Step();
        if (Shown(hub->GetInVehicleButton)) offeredAt = ToCar();
    }
    CPIM::SetAxisZero("Vertical");
    ASSERT_GT(offeredAt, 0.0f) << "offered on the way; he stopped " << ToCar() << " m from the car";
    EXPECT_LT(offeredAt, PlayerInteractionsManager::distanceForDisableGetIn);
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), car);
    EXPECT_EQ(hub->vehicleLogo->sprite(), Content::VehicleButtons::Icons().Car) << "the car icon";
    EXPECT_TRUE(hub->vehicleAD_Icon->activeSelf()) << "an interstitial comes with a car";
    RunFor(0.3);
    std::string path;
    // The capture steps the world through the callback, so game time goes on while the picture is
    // taken.
    ASSERT_TRUE(DrawnFrames::Capture("vehicle_get_in.png", [this] { Step(); }, &path).has_value()) << path;

    Press("GetIn");
    // Either flag will do: he may still be on his way, or already be taken over if he stood at the
    // door when the button was pressed.
    EXPECT_TRUE(hero->MoveToCar || hub->inVehicle) << "he walks to the door";
    // inVehicle and sitInVehicle are separate stages. The loop waits for the seat, up to 600
    // steps, and both are then required.
    for (int i = 0; i < 50 * 12 && !hub->sitInVehicle; ++i) Step();
    ASSERT_TRUE(hub->inVehicle);
    ASSERT_TRUE(hub->sitInVehicle) << "the enter animation's tweak seats him";
    EXPECT_EQ(hero->transform()->parent(), car->transform());
    // While he sits he is a child of the car and his own component is off; the end of the test
    // expects both to be undone.
    EXPECT_FALSE(hero->enabled());
    EXPECT_EQ(cameras->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::ThirdPersonVehicle);
    EXPECT_EQ(cameras->CameraTarget.Get(), car->transform());
    ASSERT_NE(ControlsPanelManager::Instance(), nullptr);
    EXPECT_EQ(ControlsPanelManager::Instance()->activePanelNow()->ControlsType, ControlsType::Car) << "the car panel";
    RunFor(5.0);
    ASSERT_TRUE(DrawnFrames::Capture("vehicle_seated.png", [this] { Step(); }, &path).has_value()) << path;
    EXPECT_TRUE(Shown(hub->GetOutVehicleButton)) << "5 s after the take-over";

    // A short drive down the street, then a stop.
    auto* controller = dynamic_cast<Game::Vehicle::CarController*>(car->Controller());
    ASSERT_NE(controller, nullptr);
    const Vector3 from = car->transform()->position();
    CPIM::SetAxis("Vertical", 1.0f);
    RunFor(2.5);
    CPIM::SetAxis("Vertical", -1.0f);
    // The backward stick is held only until the speed is down to 1, then released, so the car is
    // left to come to rest before he gets out.
    for (int i = 0; i < 50 * 4 && controller->speed > 1.0f; ++i) Step();
    CPIM::SetAxisZero("Vertical");
    RunFor(1.0);
    EXPECT_GT(Vector3::Distance(car->transform()->position(), from), 5.0f) << "driven";

    Press("GetOut");
    EXPECT_FALSE(hub->inVehicle);
    // The hub lets go of the car at once, but the hero is handed back by the exit animation, so
    // his own state is checked only two seconds later.
    RunFor(2.0);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_TRUE(hero->enabled()) << "the exit animation handed him back";
    EXPECT_EQ(car->Controller(), nullptr);
    EXPECT_FALSE(car->PointOnTheLeft(hero->transform()->position())) << "out on the driver's free side";
    // The lower bound shows he is not left inside the car, the upper one that he stands beside it
    // and was not thrown clear.
    EXPECT_GT(ToCar(), 1.0f);
    EXPECT_LT(ToCar(), 3.5f);
    EXPECT_EQ(cameras->CameraTarget.Get(), hero->transform());
    EXPECT_EQ(ControlsPanelManager::Instance()->activePanelNow()->ControlsType, ControlsType::Character);
}

TEST_F(VehicleUseScene, TheHeroWalksUpToTheMotorbikeRidesOffAndGetsOff) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    auto* cameras = Game::Character::CameraManager::Instance();
    GameObject* row = GameObject::Find("ParkedTwoWheelers");
    ASSERT_NE(row, nullptr);
    auto* moto = row->GetComponent<Content::Vehicles::ParkedCars>()->spawned.at(0)->GetComponent<Game::Vehicle::DrivableMotorcycle>();
    ASSERT_NE(moto, nullptr);
    // Captures by reference and reads both positions at every call, so it can be used while they
    // move; ToCar() measures only to the car.
    const auto toMoto = [&] { return Vector3::Distance(hero->transform()->position(), moto->transform()->position()); };

    // 8 m behind it, facing it, he walks up until the button offers the motorbike.
    Vector3 out = -moto->transform()->forward();
    // Flattened and brought back to length 1 so that 8 m means 8 m along the ground. With a
    // forward vector pitched by 0.6 the level part would be only 0.8 long, and he would stand 6.4
    // m away.
    out.y = 0.0f;
    out = out.normalized();
    PlaceHero(moto->transform()->position() + out * 8.0f);
    hero->transform()->SetRotation(Engine::Quaternion::LookRotation(-out));
    cameras->ResetCameraMode();
    cameras->GetCurrentCameraMode()->Reset();
    RunFor(1.0);
    // The button alone proves nothing here, since another parked vehicle may be the one offered;
    // the hub's last vehicle has to be the motorbike as well.
    EXPECT_FALSE(Shown(hub->GetInVehicleButton) && hub->LastDrivableVehicle.Get() == moto) << "not offered from 8 m";
    float offeredAt = -1.0f;
    CPIM::SetAxis("Vertical", 0.6f);
    for (int i = 0; i < 50 * 8 && offeredAt < 0.0f; ++i) {
        Step();
        if (Shown(hub->GetInVehicleButton) && hub->LastDrivableVehicle.Get() == moto) offeredAt = toMoto();
    }
    CPIM::SetAxisZero("Vertical");
    ASSERT_GT(offeredAt, 0.0f) << "offered on the way; he stopped " << toMoto() << " m from it";
    EXPECT_LT(offeredAt, PlayerInteractionsManager::distanceForDisableGetIn);
    EXPECT_EQ(hub->vehicleLogo->sprite(), Content::VehicleButtons::Icons().Motorbike) << "the motorbike icon";
    EXPECT_FALSE(hub->vehicleAD_Icon->activeSelf()) << "the ad marker is a car's";
    RunFor(0.3);

    Press("GetIn");
    EXPECT_TRUE(hero->MoveToCar) << "he walks to its side";
    // Taken just after the button is pressed, so the distance checked later runs from where he
    // stood to where he sits.
    const Vector3 start = hero->transform()->position();
    for (int i = 0; i < 50 * 12 && !hub->sitInVehicle; ++i) Step();
    ASSERT_TRUE(hub->inVehicle);
    ASSERT_TRUE(hub->sitInVehicle) << "astride a second after the take-over";
    EXPECT_GT(Vector3::Distance(hero->transform()->position(), start), 0.5f) << "walked";
    // The dot product with the world's up is the cosine of the lean; 0.95 allows about 18 degrees.
    EXPECT_GT(Vector3::Dot(moto->transform()->up(), Vector3::up), 0.95f) << "still upright";
    EXPECT_EQ(moto->Controller() != nullptr, true);
    EXPECT_EQ(cameras->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::ThirdPersonVehicle);
    EXPECT_EQ(cameras->CameraTarget.Get(), moto->transform());
    EXPECT_EQ(ControlsPanelManager::Instance()->activePanelNow()->ControlsType, ControlsType::Moto) << "the motorbike panel";
    RunFor(1.5);
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("vehicle_motorbike.png", [this] { Step(); }, &path).has_value()) << path;

    // A short ride, a stop, and off.
    const Vector3 from = moto->transform()->position();
    CPIM::SetAxis("Vertical", 1.0f);
    RunFor(1.5);
    CPIM::SetAxis("Vertical", -1.0f);
    // The magnitude has no sign, so the loop ends when the motorbike is nearly still, whichever
    // way it was rolling.
    for (int i = 0; i < 50 * 4 && moto->MainRigidbody()->velocity().magnitude() > 0.5f; ++i) Step();
    CPIM::SetAxisZero("Vertical");
    RunFor(1.0);
    EXPECT_GT(Vector3::Distance(moto->transform()->position(), from), 3.0f) << "ridden";
    // The get-out button does not come with the take-over but some time after it, so the test
    // waits for it, up to 300 steps, before pressing.
    for (int i = 0; i < 50 * 6 && !Shown(hub->GetOutVehicleButton); ++i) Step();
    ASSERT_TRUE(Shown(hub->GetOutVehicleButton));
    Press("GetOut");
    EXPECT_FALSE(hub->inVehicle);
    RunFor(2.0);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_TRUE(hero->enabled());
    EXPECT_EQ(moto->Controller(), nullptr);
    EXPECT_LT(toMoto(), 3.0f) << "beside it";
    EXPECT_EQ(cameras->CameraTarget.Get(), hero->transform());
    EXPECT_EQ(ControlsPanelManager::Instance()->activePanelNow()->ControlsType, ControlsType::Character);
}

// Beside either door of a parked motorbike he takes that door, not the one round the bike.
TEST_F(VehicleUseScene, AtTheMotorbikeHeTakesTheDoorOnHisOwnSide) {
    for (const std::size_t door : {0u, 1u}) {
        SCOPED_TRACE("beside door " + std::to_string(door));
        // A fresh scene for each door, so the second pass does not begin with a hero already on
        // his way to the first one.
        Load();
        GameObject* row = GameObject::Find("ParkedTwoWheelers");
        ASSERT_NE(row, nullptr);
        auto* moto =
            row->GetComponent<Content::Vehicles::ParkedCars>()->spawned.at(0)->GetComponent<Game::Vehicle::DrivableMotorcycle>();
        ASSERT_NE(moto, nullptr);
        // WaitForOffer() may fail with an ASSERT of its own, which leaves only that helper; the
        // check after it keeps the test from pressing a button that was never offered.
        WaitForOffer(moto, BesideDoor(*moto, door));
        if (HasFatalFailure()) return;
        Press("GetIn");
        // CarToMove is the point he is walking to, known as soon as the button is pressed, so the
        // walk itself need not be run.
        EXPECT_EQ(hero->CarToMove.Get(), moto->VehiclePoints.EnterFromPositions.at(door).Get());
    }
}

TEST_F(VehicleUseScene, InTheRiverTheGetOutIsASwimAndTheRiversSinkLetsHimGo) {
    Load();
    GameObject* river = GameObject::Find("City/Water/River");
    ASSERT_NE(river, nullptr);
    auto* waterExit = river->GetComponent<Game::Vehicle::WaterScript>();
    ASSERT_NE(waterExit, nullptr) << "the river puts drivers out";
    GetInThroughOffer(car, BesideDoor(*car));
    if (HasFatalFailure()) return;
    for (int i = 0; i < 50 * 6 && !Shown(hub->GetOutVehicleButton); ++i) Step();
    ASSERT_TRUE(Shown(hub->GetOutVehicleButton));

    // The car sinks in the river, held below its surface; he gets out before the river's own water exit (1 s
    // after the car came in) would put him out.
    const Vector3 surface = river->transform()->position();
    // Kinematic first, then moved: the physics no longer pulls the car down or floats it, so it
    // stays 2 m under the surface while the water flags are set.
    car->MainRigidbody()->SetIsKinematic(true);
    car->transform()->SetPosition({surface.x + 40.0f, surface.y - 2.0f, surface.z});
    double cameIn = -1.0;
    // Two things are awaited at once: the car counting as deep in water, which ends the loop, and
    // the river's own exit starting, whose first step is noted in cameIn.
    for (int i = 0; i < 50 * 2 && !car->DeepInWater; ++i) {
        Step();
        if (cameIn < 0.0 && waterExit->cannotThowout) cameIn = Engine::Time::time();
    }
    ASSERT_TRUE(car->DeepInWater);
    ASSERT_GE(cameIn, 0.0) << "the river's water exit started";
    // At least a tenth of a second has to be left before the river puts him out by itself;
    // otherwise the checks below could pass without the button having done anything.
    ASSERT_LT(Engine::Time::time() - cameIn, Game::Vehicle::WaterScript::GetOutDelay - 0.1);
    Press("GetOut");
    EXPECT_FALSE(hub->inVehicle);
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_TRUE(hero->enabled()) << "out at once";
    bool swam = false;
    // Swimming may last only for some of these steps, so the loop stops at the first one that
    // shows it.
    for (int i = 0; i < 50 * 2 && !swam; ++i) {
        Step();
        swam = hero->IsSwiming;
    }
    EXPECT_TRUE(swam) << "he swims";

    // The river still sinks him for a moment, then hands him back: he is not left switched off.
    const double sinkEnds = cameIn + Game::Vehicle::WaterScript::GetOutDelay + Game::Vehicle::WaterScript::SinkDelay +
                            Game::Vehicle::WaterScript::SunkTime;
    // The two checks lie half a second either side of the moment the river lets him go. If the car
    // came in at 20 s and the three delays added up to 6 s, they would fall at 25.5 s and 26.5 s.
    RunFor(sinkEnds - 0.5 - Engine::Time::time());
    EXPECT_FALSE(hero->enabled()) << "sunk";
    RunFor(1.0);
    EXPECT_TRUE(hero->enabled()) << "his control back";
    EXPECT_FALSE(hub->inVehicle);
    // Getting his control back and coming up again are separate; another second is given before he
    // has to be swimming.
    RunFor(1.0);
    EXPECT_TRUE(hero->IsSwiming) << "up and swimming";
}
