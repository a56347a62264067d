/*
 * Passes each collision-enter contact on to the vehicle in Reciever, and drops it when that
 * reference is empty.
 */
#include "game/vehicles/OnCollisionEnterRerouting.h"

#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

void OnCollisionEnterRerouting::OnCollisionEnter(const Engine::Collision& collision) {
    if (DrivableVehicle* vehicle = Reciever.Get()) vehicle->OnCollisionEnter(collision);
}

}  // namespace Game::Vehicle
