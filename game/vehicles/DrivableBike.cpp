/*
 * Switches the bicycle's trigger on for the length of a ride and passes the force of impacts to
 * the bike controller, in both cases around what the base vehicle does on mounting and leaving.
 */
#include "game/vehicles/DrivableBike.h"

#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/controllers/BikeController.h"
#include "game/vehicles/controllers/BikeTrigger.h"

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

Engine::Animator* DrivableBike::animator() { return GetComponent<Engine::Animator>(); }

void DrivableBike::Drive(Game::Character::CharacterController::Player* driver) {
    DrivableVehicle::Drive(driver);
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.Get()) {
        trigger->SetEnabled(true);
        trigger->Init();
    }
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    if (Game::Vehicle::BikeTrigger* trigger = BikeTrigger.Get()) trigger->SetEnabled(false);
}

void DrivableBike::OnCollisionEnter(const Engine::Collision& collision) {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // The cast gives null for a missing controller as well as for another kind, so a bicycle
    // without a BikeController ignores its collisions.
    auto* bike = dynamic_cast<BikeController*>(Controller());
    if (!hub || !hub->inVehicle || !bike || collision.contactCount() == 0) return;
    bike->DropFromSpeed(ImpactSpeed(collision));
}

}  // namespace Game::Vehicle
