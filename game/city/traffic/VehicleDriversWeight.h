#pragma once
// Which NPC driver sits in which traffic vehicle: a weighted driver list per vehicle template, and a default.
#include "game/city/traffic/PrefabDistribution.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Traffic {

class VehicleDriversWeight : public Engine::Behaviour {
    ENGINE_COMPONENT(VehicleDriversWeight)
public:
    class VehicleDistribution {
    public:
        Engine::Ref<Engine::GameObject> Vehicle;
        PrefabDistribution Distribution;
    };

    Engine::Ref<Engine::GameObject> DefaultDriver;  // a DummyDriver template
    std::vector<VehicleDistribution> VehicleDistributions;

    // The first entry for the vehicle template decides: its drawn template when that carries a DummyDriver,
    // else DefaultDriver (logged under the global debug switch).
    Engine::GameObject* GetVehicleDriver(const Engine::GameObject* vehicle) const;
};

}  // namespace Game::Traffic
