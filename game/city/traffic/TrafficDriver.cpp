#include "game/city/traffic/TrafficDriver.h"

#include "game/foundation/PoolManager.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game::Traffic {

void TrafficDriver::DestroyVehicle() {
    auto* vehicle = GetComponentInParent<Game::Vehicle::DrivableVehicle>(true);
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (vehicle && pools) pools->ReturnToPool(vehicle->gameObject());
}

}  // namespace Game::Traffic
