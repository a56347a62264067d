#include "game/vehicles/controllers/BikeTrigger.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

void BikeTrigger::Awake() {
    if (collisionSensorLayerNumber == -1) collisionSensorLayerNumber = Engine::LayerMask::TryNameToLayer(CollisionSensorLayer);
}

void BikeTrigger::Init() {
    auto* vehicle = GetComponentInParent<DrivableVehicle>();
    controller = vehicle ? vehicle->Controller() : nullptr;
}

void BikeTrigger::OnTriggerEnter(Engine::Collider& other) {
    // Volumes (water, camera volumes, other vehicles' source boxes) are no obstacles.
    if (other.isTrigger() || other.GetComponentInParent<Game::Character::CharacterController::Player>()) return;
    if (collisionSensorLayerNumber >= 0 && other.gameObject()->layer() == collisionSensorLayerNumber) return;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    VehicleController* rider = controller.Get();
    if (hub && hub->inVehicle && rider && rider->isActiveAndEnabled()) rider->DropFrom();
}

}  // namespace Game::Vehicle
