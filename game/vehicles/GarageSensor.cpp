/*
 * Tracks what stands in a trigger volume and replaces the vehicle there on request. The trigger
 * callbacks keep two records: enteredVehicles for the source boxes inside, and garageOccupied for
 * colliders that belong to no vehicle. SpawnNewVehicle asks CheckSpawnAvaible, which also empties
 * the spot; on a refusal the request stays in newVehicle and spawnRequest until GarageUpdate tries
 * again.
 */
#include "game/vehicles/GarageSensor.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSource.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Game::Vehicle {

namespace {
Engine::Ref<GarageSensor> g_instance;
}

GarageSensor* GarageSensor::Instance() { return g_instance.Get(); }

// Only the respawner is carried over. The predicate and the update callback capture this, so
// copies of them would go on working on the other sensor; Awake builds new ones.
GarageSensor::GarageSensor(const GarageSensor& other) : Engine::Behaviour(other), GarageRespawner(other.GarageRespawner) {}

void GarageSensor::Awake() {
    g_instance = this;
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { GarageUpdate(); }, UpdatePeriod);
    toRemovePredicate = [this](const Engine::Ref<VehicleSource>& source) {
        return std::find(toRemove.begin(), toRemove.end(), source) != toRemove.end();
    };
}

void GarageSensor::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// A request made while the sensor was disabled, or interrupted by OnDisable, is still in
// newVehicle and is taken up again here.
void GarageSensor::OnEnable() {
    if (Engine::GameObject* waiting = newVehicle.Get()) SpawnNewVehicle(waiting);
}

void GarageSensor::OnDisable() { spawnRequest = false; }

void GarageSensor::FixedUpdate() { slowUpdateProc.ProceedOnFixedUpdate(); }

// The flag is cleared after the retry, so the retry sees what OnTriggerStay reported since the
// last tick. Cleared first, it would read as free every time.
void GarageSensor::GarageUpdate() {
    if (spawnRequest) SpawnNewVehicle(newVehicle.Get());
    garageOccupied = false;
}

void GarageSensor::OnTriggerEnter(Engine::Collider& other) {
    auto* source = other.GetComponent<VehicleSource>();
    if (!source) return;
    // A source is listed once, however often its entry is reported.
    if (std::find(enteredVehicles.begin(), enteredVehicles.end(), source) == enteredVehicles.end())
        enteredVehicles.push_back(source);
}

void GarageSensor::OnTriggerExit(Engine::Collider& other) {
    auto* source = other.GetComponent<VehicleSource>();
    if (!source) return;
    enteredVehicles.erase(std::remove(enteredVehicles.begin(), enteredVehicles.end(), source), enteredVehicles.end());
}

void GarageSensor::OnTriggerStay(Engine::Collider& other) {
    if (other.GetComponent<VehicleSource>()) return;
    // The other colliders of a vehicle are the vehicle itself, counted through its source box.
    if (other.GetComponentInParent<DrivableVehicle>(true)) return;
    garageOccupied = true;
}

bool GarageSensor::HeroInside(const Engine::GameObject* vehicle) const {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    Game::Character::CharacterController::Player* hero = players ? players->Player.Get() : nullptr;
    return hero && vehicle && hero->transform()->IsChildOf(vehicle->transform());
}

// More than a query: once the early checks pass, it sends the vehicles on the spot back to their
// pools, and it returns true only if none is left.
bool GarageSensor::CheckSpawnAvaible() {
    auto* respawner = GarageRespawner.Get();
    Engine::GameObject* kept = respawner ? respawner->controlledObject.Get() : nullptr;
    if (kept) {
        if (HeroInside(kept)) return false;
        auto* vehicle = kept->GetComponent<DrivableVehicle>();
        VehicleSource* source = vehicle ? vehicle->GetVehicleSource() : nullptr;
        // The kept vehicle is away from the spot, so it is left alone and the spawn has to wait.
        if (std::find(enteredVehicles.begin(), enteredVehicles.end(), source) == enteredVehicles.end()) return false;
    }
    if (garageOccupied) return false;
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    toRemove.clear();
    for (const auto& entered : enteredVehicles) {
        VehicleSource* source = entered.Get();
        DrivableVehicle* vehicle = source ? source->RootVehicle() : nullptr;
        if (!vehicle || HeroInside(vehicle->gameObject())) continue;
        // Collected first and erased after the loop, because erasing here would invalidate the
        // iteration. A vehicle the pool does not take back stays listed and makes the result
        // false.
        if (pools && pools->ReturnToPool(vehicle->gameObject())) toRemove.push_back(entered);
    }
    enteredVehicles.erase(std::remove_if(enteredVehicles.begin(), enteredVehicles.end(), toRemovePredicate),
                          enteredVehicles.end());
    toRemove.clear();
    return enteredVehicles.empty();
}

void GarageSensor::SpawnNewVehicle(Engine::GameObject* vehicle) {
    newVehicle = vehicle;
    auto* respawner = GarageRespawner.Get();
    if (!respawner) return;
    if (CheckSpawnAvaible()) {
        // The last argument is true for a direct request and false for a retry, so it must be read
        // before spawnRequest is reset.
        respawner->SetNewObject(vehicle, -1, !spawnRequest);
        newVehicle = nullptr;
        spawnRequest = false;
        return;
    }
    respawner->ObjectPrefab = vehicle;
    // A disabled sensor sets no retry; newVehicle alone keeps the request for OnEnable.
    spawnRequest = isActiveAndEnabled();
}

}  // namespace Game::Vehicle
