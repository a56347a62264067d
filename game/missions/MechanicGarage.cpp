/*
 * Looks for a DrivableVehicle on the collider's own transform at each trigger callback and
 * discards the result, so entering, staying and leaving change no state here.
 */
#include "game/missions/MechanicGarage.h"

#include "game/vehicles/DrivableVehicle.h"

#include "engine/physics/Collider.h"

namespace Game::Missions {

namespace {

Game::Vehicle::DrivableVehicle* VehicleOf(Engine::Collider& other) {
    return other.transform()->GetComponent<Game::Vehicle::DrivableVehicle>();
}

}  // namespace

void MechanicGarage::OnTriggerEnter(Engine::Collider& other) { (void)VehicleOf(other); }
void MechanicGarage::OnTriggerStay(Engine::Collider& other) { (void)VehicleOf(other); }
void MechanicGarage::OnTriggerExit(Engine::Collider& other) { (void)VehicleOf(other); }

}  // namespace Game::Missions
