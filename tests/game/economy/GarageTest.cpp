// The garage: the stored "MainVehicle" brought back at the start while it is owned, and the equipment manager's
// choice stored and handed to the garage spot unless it waits there already.
#include "tests/game/economy/EquipmentWorld.h"

#include "game/economy/GameItemVehicle.h"
#include "game/economy/GarageManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PoolManager.h"
#include "game/vehicles/GarageSensor.h"

#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using namespace EquipmentTesting;
using Game::GlobalComponent::BaseProfile;
using Game::Items::GarageManager;
using Game::Items::GameItemVehicle;

namespace {

// Adds two vehicles and the garage spot. SetUp does not build the spot, since the garage looks at
// the stored vehicle when it starts and a test has to store one before that.
class GarageTest : public EquipmentWorld {
protected:
    void SetUp() override {
        EquipmentWorld::SetUp();
        CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        // The builders are empty because the tests only compare which template is parked, never
        // what it contains.
        for (const char* name : {"GarageCar", "Sedan", "Truck"}) Engine::Templates::Register(name, [](Engine::GameObject&) {});
        sedan = Vehicle(30, "Sedan");
        truck = Vehicle(31, "Truck");
    }
    GameItemVehicle* Vehicle(int id, const char* name) {
        auto* item = Item<GameItemVehicle>(id, name, Game::Items::ItemsTypes::Vehicle);
        // This is the registered template itself, so it can be compared directly with what Parked
        // returns.
        item->VehiclePrefab = Engine::Templates::Get(name);
        return item;
    }
    // The garage spot with its respawner and the garage, all started.
    void MakeGarage() {
        Engine::GameObject* spot = CreateObject("Garage");
        // Held inactive while the parts are added and linked, so that none of them starts with a
        // reference still null. Activating the spot further down starts them together.
        spot->SetActive(false);
        respawner = spot->AddComponent<Game::GlobalComponent::ControlableObjectRespawner>();
        respawner->ObjectPrefab = Engine::Templates::Get("GarageCar");
        respawner->ObjectType = Game::GlobalComponent::RespawnedObjectType::Entity;
        sensor = spot->AddComponent<Game::Vehicle::GarageSensor>();
        sensor->GarageRespawner = respawner;
        garage = spot->AddComponent<GarageManager>();
        garage->MainRespawner = respawner;
        garage->GarageSensor = sensor;
        spot->SetActive(true);
        Start();
    }
    // Reads the template the respawner is set to produce, not a spawned car. "GarageCar" therefore
    // means that no stored vehicle took its place.
    Engine::GameObject* Parked() const { return respawner->ObjectPrefab.Get(); }

    GameItemVehicle* sedan = nullptr;
    GameItemVehicle* truck = nullptr;
    Game::GlobalComponent::ControlableObjectRespawner* respawner = nullptr;
    Game::Vehicle::GarageSensor* sensor = nullptr;
    GarageManager* garage = nullptr;
};

TEST_F(GarageTest, TheStoredVehicleWaitsOnlyWhileItIsAnOwnedVehicle) {
    struct Case {
        const char* what;
        int stored;
        bool owned;
        const char* parked;
    };
    // Each of the last three cases fails one condition only: not owned, not a vehicle, not in the
    // database. ID 6 is the money item, marked as owned so that only its class can rule it out.
    const Case cases[] = {
        {"nothing stored", 0, false, "GarageCar"},
        {"an owned vehicle", 30, true, "Sedan"},
        {"a vehicle no longer owned", 30, false, "GarageCar"},
        {"an owned item that is no vehicle", 6, true, "GarageCar"},
        {"an item the database lacks", 999, true, "GarageCar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Purchases are static and would carry over from the case before; without this, vehicle 30
        // would still count as owned in the third case.
        Game::Shop::ShopManager::BoughtItems.clear();
        if (c.owned) shop->SetBIValue(c.stored, 1, false);
        BaseProfile::StoreValue(c.stored, GarageManager::VehicleKey);
        // The garage of the previous case goes at once, so that the new one can become the
        // Instance. In the first case there is none yet.
        if (garage) Engine::DestroyImmediate(garage->gameObject());
        MakeGarage();
        EXPECT_EQ(GarageManager::Instance(), garage);
        EXPECT_EQ(Parked(), Engine::Templates::Get(c.parked));
    }
}

TEST_F(GarageTest, ChoosingAVehicleStoresItAndAsksTheSpotUnlessItWaitsAlready) {
    MakeGarage();
    // The sedan was never bought: SetVehicle takes it anyway, and ownership matters only when the
    // stored vehicle is brought back.
    garage->SetVehicle(sedan);
    EXPECT_EQ(BaseProfile::GetValue<int>(GarageManager::VehicleKey), 30);
    EXPECT_TRUE(sensor->spawnRequest || Parked() == Engine::Templates::Get("Sedan")) << "spawned now or once the spot is free";
    // Gives a waiting request time to be carried out, so the check below holds whichever way the
    // choice was served.
    RunFor(2.0);
    EXPECT_EQ(Parked(), Engine::Templates::Get("Sedan"));
    EXPECT_TRUE(stuff->AlredyEquiped(sedan)) << "the garage's vehicle is the one in use";
    EXPECT_FALSE(stuff->AlredyEquiped(truck));

    // Chosen again: nothing stored, nothing asked.
    BaseProfile::StoreValue(0, GarageManager::VehicleKey);
    // With the key set to 0 and the request cleared, any work done by the second call would show:
    // 30 would return to the key or the flag would rise.
    sensor->spawnRequest = false;
    garage->SetVehicle(sedan);
    EXPECT_EQ(BaseProfile::GetValue<int>(GarageManager::VehicleKey), 0);
    EXPECT_FALSE(sensor->spawnRequest);

    // The equipment manager hands a vehicle to the garage.
    shop->SetBIValue(31, 1, false);
    // The truck has just been entered as bought. Finding 31 under the key shows that the call went
    // through to the garage.
    stuff->EquipItem(truck, true);
    EXPECT_EQ(BaseProfile::GetValue<int>(GarageManager::VehicleKey), 31);
}

}  // namespace
