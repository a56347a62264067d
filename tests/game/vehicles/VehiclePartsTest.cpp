// The vehicle's parts: the flip-back of a car on its roof, the door model of an NPC car, the police siren and
// the garage sensor.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/foundation/ObjectRespawner.h"
#include "game/vehicles/GarageSensor.h"
#include "game/vehicles/PoliceSiren.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

class VehiclePartsTest : public VehicleWorld {
protected:
    // The cosine of the car's tilt from upright: 1 when standing, 0 on its side, -1 on its roof.
    // Turning about the vertical leaves it unchanged, so the heading needs a check of its own.
    static float UpDot(const DrivableVehicle* car) { return Vector3::Dot(car->transform()->up(), Vector3::up); }
};

}  // namespace

// Counted from EnterAsHero, the car is turned over at 1.0 s and checked at 2.48 s and 2.68 s. The
// first look at 2 s plus the 0.6 s wait puts the righting at 2.6 s, between the two checks, so a
// change to either delay means moving the RunFor steps with it.
TEST_F(VehiclePartsTest, ACarOnItsRoofIsRightedWhileDrivenKeepingItsHeading) {
    struct Case {
        const char* what;
        float roll;
        bool righted;
    };
    for (const Case& c : {Case{"on its roof", 180.0f, true}, Case{"on its side", 90.0f, false}}) {
        DrivableCar* car = TakeCar({0, 0, 0}, 30.0f);
        RunFor(0.5);
        EnterAsHero(car);
        RunFor(1.0);
        // Turned over in place (held there), 1.5 s before the check's first look.
        car->MainRigidbody()->SetIsKinematic(true);
        // The yaw repeats the 30 degrees the car was taken with, and the roll is what differs
        // between the cases. With the body kinematic, gravity and contacts cannot tip the car, so
        // a later change of tilt comes from code that sets its pose.
        car->transform()->SetRotation(Quaternion::Euler(0, 30, c.roll));
        RunFor(0.98);  // the check looks 2 s after the drive began
        RunFor(0.5);
        // The limit of 0.5 serves both cases: the roof gives -1 and the side 0, while a car
        // righted too early would give about 1.
        EXPECT_LT(UpDot(car), 0.5f) << c.what << ": not before the 0.6 s wait";
        RunFor(0.2);
        if (c.righted) {
            EXPECT_GT(UpDot(car), 0.999f) << c.what;
            EXPECT_NEAR(car->transform()->eulerAngles().y, 30.0f, 0.1f) << c.what << ": the heading stays";
        } else {
            EXPECT_NEAR(UpDot(car), 0.0f, 1e-3f) << c.what << ": left alone";
        }
        // The hero leaves and gets time to finish before the car is returned, so the next case
        // starts from a new take with him outside.
        car->GetOut();
        RunFor(1.5);
        pools->ReturnToPool(car->gameObject());
    }
}

// Times count from the first door call. At 0.52 s entry is free again although the model is still
// out, and at 1.02 s the model is back in its pool. Both checks sit 0.02 s past their limits of
// 0.5 s and 1 s.
TEST_F(VehiclePartsTest, TheDoorModelLocksEntryForHalfItsTimeAndGoesBackAfterIt) {
    DrivableCar* car = TakeCar();
    RunFor(0.2);
    car->OpenVehicleDoor(Game::Vehicle::VehicleDoor::RightDoor, false);
    auto* model = car->vehicleSpecific.Get();
    ASSERT_NE(model, nullptr);
    auto* parts = dynamic_cast<Game::Vehicle::CarSpecific*>(model);
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(model->transform()->parent(), car->transform());
    EXPECT_FALSE(car->IsAbleToEnter()) << "a door is opening";
    car->OpenVehicleDoor(Game::Vehicle::VehicleDoor::LeftDoor, false);
    EXPECT_EQ(car->vehicleSpecific.Get(), model) << "one door model at a time";
    RunFor(0.52);  // half of the model's 1 s
    EXPECT_TRUE(car->IsAbleToEnter());
    EXPECT_EQ(car->vehicleSpecific.Get(), model);
    RunFor(0.5);
    EXPECT_EQ(car->vehicleSpecific.Get(), nullptr);
    // The raw pointer is used here after the car has dropped its own reference, which relies on
    // the pool keeping a returned object alive instead of destroying it.
    EXPECT_FALSE(pools->IsInUse(model->gameObject()));
}

TEST_F(VehiclePartsTest, ThePoliceSirenWorksOnlyWhileAnNpcDriverSits) {
    Engine::Templates::Register("TestDriverModel", [](GameObject&) {});
    Engine::Templates::Register("TestPolice", [](GameObject& root) {
        BuildCar(root, true);
        auto* siren = root.AddComponent<Game::Vehicle::PoliceSiren>();
        // The names must match the Find calls below, which look the four objects up again under
        // the same root.
        for (const char* name : {"Blue", "Red", "BlueMark", "RedMark"}) GameObject::Create(name, root.transform());
        siren->BlueLight = root.transform()->Find("Blue")->gameObject();
        siren->RedLight = root.transform()->Find("Red")->gameObject();
        siren->BlueMark = root.transform()->Find("BlueMark")->gameObject();
        siren->RedMark = root.transform()->Find("RedMark")->gameObject();
        siren->SirenAudioSource = root.AddComponent<Engine::AudioSource>();
        siren->SirenSound = Clip("Siren", 2.0f);
    });
    Engine::Templates::Register("TestDummyDriver", [](GameObject& root) {
        root.AddComponent<Game::Vehicle::DummyDriver>()->DriverModel = Engine::Templates::Get("TestDriverModel");
    });

    // Without a driver it stays dark.
    DrivableCar* empty = TakeCar({0, 0, 0}, 0, "TestPolice");
    // One second is well past the look for a driver at 0.2 s, so the dark siren is the outcome of
    // that look and not of it being still to come.
    RunFor(1.0);
    auto* dark = empty->GetComponent<Game::Vehicle::PoliceSiren>();
    EXPECT_FALSE(dark->working);
    EXPECT_FALSE(dark->RedLight->activeSelf());
    EXPECT_FALSE(dark->BlueLight->activeSelf());

    DrivableCar* car = TakeCar({10, 0, 0}, 0, "TestPolice");
    auto* siren = car->GetComponent<Game::Vehicle::PoliceSiren>();
    // The driver is seated before a frame has run since the take, so he is there when the siren
    // looks. The checks at 0.18 s and 0.24 s bracket that moment.
    auto* driver = pools->GetFromPool<Game::Vehicle::DummyDriver>(Engine::Templates::Get("TestDummyDriver"));
    driver->transform()->SetParent(car->transform(), false);
    driver->InitDriver(car);
    EXPECT_EQ(car->DummyDriver.Get(), driver);
    RunFor(0.18);
    EXPECT_FALSE(siren->working) << "it looks for its driver 0.2 s after the take";
    RunFor(0.06);
    ASSERT_TRUE(siren->working);
    EXPECT_TRUE(siren->SirenAudioSource->isPlaying());
    // The lights alternate every 0.5 s; the marks every 15 frames.
    const bool red = siren->RedLight->activeSelf();
    // Each later check compares with a state read just before, so it does not matter which light
    // starts. A span of one period, 0.5 s for the lights or 15 frames for the marks, holds one
    // switch wherever in the cycle it begins.
    EXPECT_NE(red, siren->BlueLight->activeSelf());
    RunFor(0.5);
    EXPECT_NE(siren->RedLight->activeSelf(), red);
    const bool redMark = siren->RedMark->activeSelf();
    Step(15);
    EXPECT_NE(siren->RedMark->activeSelf(), redMark);

    // No frame runs between this call and the checks, so the siren, its sound, its lights and both
    // of the car's driver references have to be dealt with inside the call.
    driver->InitOutOfVehicle(false, nullptr, false);
    EXPECT_FALSE(siren->working) << "the driver left";
    EXPECT_FALSE(siren->SirenAudioSource->isPlaying());
    for (GameObject* light : {siren->BlueLight.Get(), siren->RedLight.Get(), siren->BlueMark.Get(), siren->RedMark.Get()})
        EXPECT_FALSE(light->activeSelf()) << light->name();
    EXPECT_EQ(car->DummyDriver.Get(), nullptr) << "the driver's return let go of the vehicle";
    EXPECT_EQ(car->CurrentDriver.Get(), nullptr);
}

TEST_F(VehiclePartsTest, TheGarageSwapsItsVehicleWhenTheSpotIsClear) {
    Engine::Templates::Register("OtherCar", [](GameObject& root) { BuildCar(root, true); });
    GameObject* garage = CreateObject("Garage");
    // The garage stays inactive while it is put together, so the respawner has its prefab and the
    // sensor its respawner by the time they are switched on.
    garage->SetActive(false);
    garage->transform()->SetPosition({40, 0, 0});
    auto* volume = garage->AddComponent<Engine::BoxCollider>();
    volume->SetCenter({0, 1, 0});
    // With the garage at x 40, the volume spans x 38 to 42, y 0 to 2 and z -3 to 3. The walker's
    // spot further down, at z 2.5, lies inside it.
    volume->SetSize({4, 2, 6});
    volume->SetIsTrigger(true);
    auto* respawner = garage->AddComponent<Game::GlobalComponent::ControlableObjectRespawner>();
    respawner->ObjectPrefab = Engine::Templates::Get("TestCar");
    auto* sensor = garage->AddComponent<Game::Vehicle::GarageSensor>();
    sensor->GarageRespawner = respawner;
    garage->SetActive(true);
    RunFor(1.0);
    GameObject* old = respawner->controlledObject.Get();
    ASSERT_NE(old, nullptr) << "the respawner put the first vehicle in the spot";
    ASSERT_EQ(sensor->enteredVehicles.size(), 1u) << "its source box is in the spot";

    // The hero sits in it: nothing is spawned, but the template is already the new one.
    hero->transform()->SetParent(old->transform(), false);
    // The request works in two parts: the respawner's prefab changes at once, while the swap stays
    // pending in spawnRequest until a retry finds the spot clear. The hero counts as inside simply
    // by being a child of the vehicle; no enter call is made.
    sensor->SpawnNewVehicle(Engine::Templates::Get("OtherCar"));
    EXPECT_TRUE(sensor->spawnRequest);
    EXPECT_EQ(respawner->ObjectPrefab.Get(), Engine::Templates::Get("OtherCar"));
    RunFor(2.0);
    EXPECT_EQ(respawner->controlledObject.Get(), old) << "retried every second while he sits in it";

    // He gets out: at the next garage update the old car goes back and the new one stands there.
    hero->transform()->SetParent(nullptr, true);
    // Detaching keeps his world position, so he also has to be moved away from the spot. The 1.1 s
    // that follow cover one full retry interval of 1 s.
    hero->transform()->SetPosition({-30, 0, 0});
    RunFor(1.1);
    EXPECT_FALSE(pools->IsInUse(old));
    GameObject* fresh = respawner->controlledObject.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pools->PrefabOf(fresh), Engine::Templates::Get("OtherCar"));
    EXPECT_FALSE(sensor->spawnRequest);

    // A pedestrian standing in the volume blocks the next swap until he has gone.
    GameObject* walker = CreateObject("Walker");
    walker->transform()->SetPosition({40, 1, 2.5f});
    // Kinematic, so neither gravity nor the car can shift him out of the volume.
    walker->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    walker->AddComponent<Engine::CapsuleCollider>();
    // Gives the sensor time to notice him before the request is made.
    RunFor(0.5);
    sensor->SpawnNewVehicle(Engine::Templates::Get("TestCar"));
    RunFor(2.0);
    EXPECT_EQ(respawner->controlledObject.Get(), fresh);
    walker->transform()->SetPosition({80, 1, 0});
    RunFor(2.1);
    // The check is against fresh and expects no particular object, because the pool may hand out
    // the first TestCar again.
    EXPECT_NE(respawner->controlledObject.Get(), fresh) << "1 to 2 s after he left";
}
