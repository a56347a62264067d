/*
 * Feeds a smart NPC's target lists from a trigger volume. An entering collider is resolved upwards
 * through its parents, first to a hit entity and then to a drivable vehicle, and what is found
 * goes to the controller's AddTarget. A leaving collider is resolved to its hit entity and passed
 * to RemoveTarget. Both directions do nothing until the controller exists and is initialised.
 */
#include "game/city/npc/NPCSensor.h"

#include "game/city/npc/DriverStatus.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

using Game::Character::CharacterController::HitEntity;

namespace Game::Character {

void NPCSensor::OnTriggerEnter(Engine::Collider& other) {
    // Looked up once, on the first trigger entry, and shared by all sensors.
    static const int ambient = Engine::LayerMask::TryNameToLayer("AmbiantSound");
    Game::Enemy::SmartHumanoidController* smart = SmartNpcController.Get();
    if (other.gameObject()->layer() == ambient || !smart || !smart->IsInited()) return;
    if (HitEntity* entity = other.GetComponentInParent<HitEntity>()) {
        if (DebugLog) Engine::Log::Info("NPCSensor sees {}", entity->gameObject()->name());
        smart->AddTarget(entity, false);
    }
    // The vehicle is looked up even after a hit entity was found, so one collider can lead to more
    // than one AddTarget call.
    auto* vehicle = other.GetComponentInParent<Game::Vehicle::DrivableVehicle>();
    if (!vehicle) return;
    // A driver who can be hurt is the target himself; one shielded by his vehicle is replaced by
    // the vehicle's status.
    if (Game::Enemy::DriverStatus* driver = vehicle->CurrentDriver.Get()) {
        if (vehicle->DriverIsVulnerable()) smart->AddTarget(driver, true);
        else if (HitEntity* health = vehicle->GetVehicleStatus()) smart->AddTarget(health, false);
    }
    // Applies with or without a driver, so a parked vehicle becomes a target for such a
    // controller.
    if (smart->VehiclesAsTargets)
        if (HitEntity* health = vehicle->GetVehicleStatus()) smart->AddTarget(health, true);
}

void NPCSensor::OnTriggerExit(Engine::Collider& other) {
    Game::Enemy::SmartHumanoidController* smart = SmartNpcController.Get();
    if (!smart || !smart->IsInited()) return;
    if (HitEntity* entity = other.GetComponentInParent<HitEntity>()) smart->RemoveTarget(entity, true);
}

}  // namespace Game::Character
