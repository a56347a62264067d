#include "game/hero/PlayerInteractionsManager.h"

#include "game/city/MetroManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerManager.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace {
Engine::Ref<PlayerInteractionsManager> g_instance;

void AddOnce(std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>>& list, Game::Vehicle::DrivableVehicle* vehicle) {
    if (vehicle && std::find(list.begin(), list.end(), vehicle) == list.end()) list.emplace_back(vehicle);
}
}  // namespace

PlayerInteractionsManager* PlayerInteractionsManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PlayerInteractionsManager>();
    return g_instance.Get();
}

bool PlayerInteractionsManager::HasInstance() { return g_instance.Get() != nullptr; }

void PlayerInteractionsManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void PlayerInteractionsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Player* PlayerInteractionsManager::Player() const {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

bool PlayerInteractionsManager::IsPlayerInMetro() const {
    const MetroManager* metro = MetroManager::Instance();
    return metro && metro->InMetro;
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    using Game::GlobalComponent::Qwest::GameEventManager;
    if (GameEventManager::HasInstance() && GameEventManager::Instance().MassacreTaskActive) return false;
    const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return !(players && players->WeaponIsRecharging());
}

Engine::Vector3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (inVehicle) {
        if (Game::Vehicle::DrivableVehicle* vehicle = LastDrivableVehicle.Get()) return vehicle->transform()->position();
    }
    ::Player* hero = Player();
    if (!hero) return Engine::Vector3();
    if (Engine::Transform* hips = hero->GetRagdollHips()) return hips->position();
    return hero->transform()->position();
}

void PlayerInteractionsManager::NewNearestVehicle(Game::Vehicle::DrivableVehicle* vehicle) { AddOnce(nearestVehicles, vehicle); }

void PlayerInteractionsManager::AddObstacle(Game::Vehicle::DrivableVehicle* vehicle) {
    AddOnce(vehiclesWithObstacles, vehicle);
}

void PlayerInteractionsManager::DieInCar() {
    if (auto* deaths = Game::Character::CharacterController::PlayerDieManager::Instance()) {
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
}
