/*
 * Caches two look-ups, filling each on first use and again whenever its reference is empty.
 */
#include "game/vehicles/VehicleSource.h"

#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

Engine::BoxCollider* VehicleSource::SourceCollider() {
    if (!sourceCollider.Get()) sourceCollider = GetComponent<Engine::BoxCollider>();
    return sourceCollider.Get();
}

// A vehicle set beforehand wins over the parent search; setting null brings the search back.
DrivableVehicle* VehicleSource::RootVehicle() {
    if (!owner.Get()) owner = GetComponentInParent<DrivableVehicle>(true);
    return owner.Get();
}

void VehicleSource::SetRootVehicle(DrivableVehicle* vehicle) { owner = vehicle; }

}  // namespace Game::Vehicle
