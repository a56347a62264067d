/*
 * Fills a vehicle item's stat lines from its prefab and raises the scales shared by all vehicle
 * items. The scales grow with each Init, so they are complete only once every item has run it.
 */
#include "game/economy/GameItemVehicle.h"

#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"

#include <algorithm>

using Game::Character::Stats::StatsList;

namespace Game::Items {

void GameItemVehicle::Init() {
    Engine::GameObject* prefab = VehiclePrefab.Get();
    if (!prefab) return;
    const auto* vehicle = prefab->GetComponent<Game::Vehicle::DrivableVehicle>();
    // The search takes in switched-off children too. A missing component counts as 0, which cannot
    // lower a scale: speeds of 40, 55 and 30 leave 55.
    const auto* status = prefab->GetComponentInChildren<Game::Vehicle::VehicleStatus>(true);
    const float speed = vehicle ? vehicle->MaxSpeed : 0.0f;
    const float acceleration = vehicle ? vehicle->Acceleration : 0.0f;
    const float health = status ? status->Health.Max : 0.0f;
    maxSpeed = std::max(maxSpeed, speed);
    maxAcceleration = std::max(maxAcceleration, acceleration);
    maxHealth = std::max(maxHealth, health);
    for (auto& stat : StatAttributes) {
        switch (stat.statType) {
            case StatsList::DrivingMaxSpeed: stat.value = speed; break;
            case StatsList::CarAcceleration: stat.value = acceleration; break;
            case StatsList::CarHealth: stat.value = health; break;
            // Other stat types keep their authored values.
            default: break;
        }
    }
}

bool GameItemVehicle::SameParametrWithOther(const std::vector<std::any>& parametrs) const {
    if (parametrs.empty()) return false;
    return ItemParameter<Engine::GameObject*>(parametrs[0]) == VehiclePrefab.Get();
}

}  // namespace Game::Items
