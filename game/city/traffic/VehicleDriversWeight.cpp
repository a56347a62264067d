/*
 * Chooses a driver template for a vehicle by a linear search for its entry and one random draw,
 * with the default driver as the fallback.
 */
#include "game/city/traffic/VehicleDriversWeight.h"

#include "game/foundation/GamePlayManager.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Log.h"

using Game::GlobalComponent::GamePlayManager;

namespace Game::Traffic {

Engine::GameObject* VehicleDriversWeight::GetVehicleDriver(const Engine::GameObject* vehicle) const {
    for (const VehicleDistribution& entry : VehicleDistributions) {
        if (entry.Vehicle.Get() != vehicle) continue;
        Engine::GameObject* drawn = entry.Distribution.GetRandomPrefab();
        if (drawn && drawn->GetComponent<Game::Vehicle::DummyDriver>()) return drawn;
        // A failed draw ends the search too, so a second entry for the same vehicle is not
        // consulted.
        break;
    }
    if (GamePlayManager::ShowDebugs)
        Engine::Log::Info("Driver for '{}' not find", vehicle ? vehicle->name() : std::string("None"));
    return DefaultDriver.Get();
}

}  // namespace Game::Traffic
