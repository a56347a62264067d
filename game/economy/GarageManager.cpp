/*
 * Keeps the chosen vehicle's item ID in the profile and brings that vehicle back into the garage.
 * A choice is stored and spawned through the sensor, while a start resolves the stored ID through
 * the shop and the item database and hands the prefab to the respawner.
 */
#include "game/economy/GarageManager.h"

#include "game/economy/GameItemVehicle.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/vehicles/GarageSensor.h"

namespace Game::Items {

namespace {
Engine::Ref<GarageManager> g_instance;
}

GarageManager* GarageManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<GarageManager>();
    return g_instance.Get();
}

void GarageManager::Awake() { g_instance = this; }

void GarageManager::OnDestroy() {
    // A garage destroyed after another has registered must not clear the newer registration.
    if (g_instance == this) g_instance = nullptr;
}

void GarageManager::Start() { ResetVehicle(); }

void GarageManager::ResetVehicle() {
    const int id = Game::GlobalComponent::BaseProfile::ResolveValueOrDefault(VehicleKey, 0);
    // 0 is the default when nothing is stored, so no choice was made.
    if (id == 0) return;
    auto* shop = Game::Shop::ShopManager::Instance();
    if (!shop || !shop->BoughtAlredy(id)) return;  // sold or never owned: the garage keeps its own
    auto* database = ItemsManager::Instance();
    auto* vehicle = dynamic_cast<GameItemVehicle*>(database ? database->GetItem(id) : nullptr);
    if (!vehicle || !vehicle->VehiclePrefab.Get()) return;
    if (auto* respawner = MainRespawner.Get()) respawner->SetNewObject(vehicle->VehiclePrefab.Get(), -1, true);
}

void GarageManager::SetVehicle(GameItemVehicle* vehicle) {
    if (!vehicle || !vehicle->VehiclePrefab.Get()) return;
    Game::GlobalComponent::ControlableObjectRespawner* respawner = MainRespawner.Get();
    // Choosing the vehicle already set in the respawner neither stores nor spawns again.
    if (respawner && respawner->ObjectPrefab == vehicle->VehiclePrefab) return;
    Game::GlobalComponent::BaseProfile::StoreValue(vehicle->ID, VehicleKey);
    if (Game::Vehicle::GarageSensor* spot = GarageSensor.Get()) spot->SpawnNewVehicle(vehicle->VehiclePrefab.Get());
}

}  // namespace Game::Items
