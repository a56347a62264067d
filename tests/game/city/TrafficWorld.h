#pragma once
// The fixture of the traffic tests: the drivers' world (pools, cars, NPC drivers, a traffic manager without
// road maps) with a streaming grid around a viewer and a traffic-driver template ("TestTrafficDriver": its
// box trigger, blocked by cars only).
#include "tests/game/vehicles/DriverWorld.h"

#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/SectorManager.h"

class TrafficWorld : public VehicleTest::DriverWorld {
protected:
    void SetUp() override {
        DriverWorld::SetUp();
        viewer = CreateObject("Viewer");
        sectors = CreateWith<Game::GlobalComponent::SectorManager>("SectorManager");
        sectors->dynamicWorldCenter = viewer->transform();
        Engine::Templates::Register("TestTrafficDriver", [](Engine::GameObject& root) {
            auto* box = root.AddComponent<Engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize({2, 1, 2});
            root.AddComponent<Game::Traffic::TrafficDriver>()->ignore4RoadBlock = ~(1 << VehicleTest::kBigDynamic);
        });
    }

    Engine::GameObject* viewer = nullptr;
    Game::GlobalComponent::SectorManager* sectors = nullptr;
};
