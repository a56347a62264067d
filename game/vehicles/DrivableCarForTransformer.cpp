/*
 * Replaces the base set-up with a version that leaves the car's health alone, and adds a water
 * blow to the physics step before the usual car step runs.
 */
#include "game/vehicles/DrivableCarForTransformer.h"

#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::WaterSensor;

namespace Game::Vehicle {

// The checks and steps are spelled out here, so a step added to the base Init does not reach this
// car.
void DrivableCarForTransformer::Init() {
    if (!VehicleControllerPrefab.Get())
        throw Engine::Error(fmt::format("{} DrivableVehicle is missing VehicleControllerPrefab", gameObject()->name()));
    // The robot hands its own health to the car.
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(false);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ChangeBodyColor(BodyRenderers);
    if (Game::Character::CharacterController::WaterSensor* sensor = WaterSensor.Get()) sensor->Init();
}

void DrivableCarForTransformer::FixedUpdate() {
    ::DriverStatus* driver = CurrentDriver.Get();
    const PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    const bool heroDrives = hub && hub->inVehicle && hub->LastDrivableVehicle.Get() == this;
    const VehicleSpecific* sheet = VehicleSpecificPrefab.Get();
    // The test point lies half the vehicle's height above its origin: with a MaxHeight of 2 the
    // origin must sink below −15 before the hero is hurt.
    const float halfHeight = sheet ? sheet->MaxHeight * 0.5f : 0.0f;
    if (driver && heroDrives && transform()->position().y + halfHeight < waterDepth) {
        // The damage is per second, so it is scaled by the step: 0.2 for a step of 0.02 s.
        driver->OnHit(HitEntity::DamageType::Water, nullptr, DamagePerDrow * Engine::Time::fixedDeltaTime(),
                      Engine::Vector3::zero, Engine::Vector3::zero, 0.0f);
    }
    DrivableCar::FixedUpdate();
}

}  // namespace Game::Vehicle
