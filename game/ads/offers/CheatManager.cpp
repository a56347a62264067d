/*
 * Carries out the cheats directly on the hero, the player's balance, the marked quest and the
 * vehicle pool. Buttons in the debug panel and outside callers, such as CheatsDataManager, end in
 * the same public methods. These look up the managers they need when called and mostly do nothing
 * if one is absent, so a cheat can be used while a scene is only partly set up. The panel is
 * registered in Awake and must be removed in OnDestroy, because its callback holds a bare pointer
 * to this component.
 */
#include "game/ads/offers/CheatManager.h"

#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/LevelManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/hud/MiniMap.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/DebugPanels.h"

#include <cmath>

namespace Game::Ads {

using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerManager;

namespace {
// Looked up anew on each call, so a replaced hero is found. Null without a manager or a hero,
// which callers must test.
Player* Hero() {
    PlayerManager* players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}
}  // namespace

// panel_ is left out on purpose of the list and starts at -1. A copied handle would make Awake
// skip the registration, and destroying the copy would remove the original's panel. A new field
// has to be added to this list by hand, or copies get its default.
CheatManager::CheatManager(const CheatManager& other)
    : Engine::Behaviour(other),
      developerPanel(other.developerPanel),
      expForAdd(other.expForAdd),
      healthForAdd(other.healthForAdd),
      moneyForAdd(other.moneyForAdd),
      GemsForAdd(other.GemsForAdd),
      m_StaticMask(other.m_StaticMask),
      player(other.player),
      miniMap(other.miniMap),
      pos(other.pos),
      spawnVehicleHeight(other.spawnVehicleHeight) {}

void CheatManager::Awake() {
    // The test for a negative handle keeps a second Awake from registering the panel twice.
    if (developerPanel && panel_ < 0) panel_ = Engine::DebugPanels::Add(DeveloperPanelTitle, [this] { DrawPanel(); });
}

void CheatManager::Start() {
    if (Player* hero = Hero()) player = hero->gameObject();
    // May be null if the map does not exist yet; Teleport then asks for the instance again.
    miniMap = Game::UI::MiniMap::Instance();
}

void CheatManager::OnDestroy() {
    if (panel_ >= 0) Engine::DebugPanels::Remove(panel_);
    panel_ = -1;
}

// Drawing and acting are one pass: a button that reports a press runs its cheat at once, before
// the next button is drawn.
void CheatManager::DrawPanel() {
    using namespace Engine::DebugUI;
    if (Button("Health")) AddHealth();
    SameLine();
    if (Button("Stamina")) ResetStamina();
    if (Button("Money")) AddMoney();
    SameLine();
    if (Button("No money")) NullMoney();
    SameLine();
    if (Button("Gems")) AddGems();
    if (Button("Experience")) AddExperience();
    SameLine();
    if (Button("Next task")) CompleteTask();
    if (Button("Teleport to the map's mark")) Teleport();
}

void CheatManager::AddExperience() {
    if (auto* levels = Game::Character::CharacterController::LevelManager::Instance()) levels->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth() {
    if (Player* hero = Hero()) hero->Health.Setup(healthForAdd, healthForAdd);
}

void CheatManager::ResetStamina() {
    if (Player* hero = Hero()) hero->stats.stamina.Setup();
}

void CheatManager::AddMoney() { AddMoney(moneyForAdd); }

// Adds to the present balance, so 200 with an amount of 1000 becomes 1200. Without a
// PlayerInfoManager instance nothing changes.
void CheatManager::AddMoney(int amount) {
    if (PlayerInfoManager::Instance()) PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + amount);
}

void CheatManager::NullMoney() {
    if (PlayerInfoManager::Instance()) PlayerInfoManager::SetMoney(0);
}

void CheatManager::AddGems() {
    if (PlayerInfoManager::Instance()) PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + GemsForAdd);
}

// Moves the marked quest one task forward. The manager, the marked quest and its current task may
// each be missing; all three cases end in the same return, with a log line only when ShowDebugs is
// on.
void CheatManager::CompleteTask() {
    using Game::GlobalComponent::Qwest::GameEventManager;
    Game::GlobalComponent::Qwest::Qwest* quest = GameEventManager::HasInstance() ? GameEventManager::Instance().MarkedQwest : nullptr;
    Game::GlobalComponent::Qwest::BaseTask* task = quest ? quest->GetCurrentTask() : nullptr;
    if (!task) {
        if (Game::GlobalComponent::GameManager::ShowDebugs) Engine::Log::Info("no marked qwest");
        return;
    }
    quest->MoveToTask(task->NextTask);
}

void CheatManager::Teleport() {
    Game::UI::MiniMap* map = miniMap.Get() ? miniMap.Get() : Game::UI::MiniMap::Instance();
    Engine::GameObject* mark = map ? map->UserMark.Get() : nullptr;
    Player* hero = Hero();
    if (!mark || !hero) return;
    // The ray starts 800 units above the mark, so a mark at height 10 is searched from 810
    // downwards. The hero lands on the first surface hit from above, which can be a roof.
    const Engine::Vector3 from = mark->transform()->position() + Engine::Vector3::up * 800.0f;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(from, Engine::Vector3::down, hit, Engine::Physics::Infinity, m_StaticMask)) return;
    hero->transform()->SetPosition(hit.point());
    // The physics body is moved along with the transform so that the two agree, and its velocity
    // is cleared so that earlier motion does not carry on at the new place.
    if (auto* body = hero->GetComponent<Engine::RigidBody>()) {
        body->SetPosition(hit.point());
        body->SetVelocity(Engine::Vector3::zero);
    }
}

bool CheatManager::getVehicle(Engine::GameObject* prefab) {
    if (!prefab) return false;
    Game::Traffic::TrafficManager* traffic = Game::Traffic::TrafficManager::TryInstance();
    // The spawn height is added to the traffic's point, or to the world origin without a traffic
    // manager: a point at height 3 gives 5.5 with the default 2.5. pos is updated even if no car
    // follows.
    pos = (traffic ? traffic->cheatSpawnPoint() : Engine::Vector3::zero) + Engine::Vector3::up * spawnVehicleHeight;
    if (!prefab->GetComponent<Game::Vehicle::DrivableVehicle>()) return true;
    Game::GlobalComponent::PoolManager* pools = Game::GlobalComponent::PoolManager::TryInstance();
    Engine::GameObject* car = pools ? pools->GetFromPool(prefab, pos, Engine::Quaternion::identity) : nullptr;
    auto* vehicle = car ? car->GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr;
    // True tells the caller that a template was given, not that a car appeared: a missing or empty
    // pool ends here too.
    if (!vehicle) return true;
    car->transform()->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::forward));
    if (Game::Vehicle::VehicleStatus* status = vehicle->GetVehicleStatus()) {
        // A pooled car may have been in use before, so its health and faction are set afresh.
        status->Health.Setup();
        status->Faction = Game::Character::CharacterController::Faction::NoneFaction;
    }
    vehicle->adPlayedForV = true;
    return true;
}

}  // namespace Game::Ads
