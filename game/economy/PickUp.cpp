#include "game/economy/PickUp.h"

#include "game/combat/weapons/AmmoManager.h"
#include "game/economy/PickUpManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/hero/CharacterSensor.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/hud/InGameLogManager.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>
#include <string>

namespace Game::PickUps {

using Game::Character::CharacterController::CharacterSensor;
using Game::Character::CharacterController::Faction;
using Game::GlobalComponent::InGameLogManager;
using Game::GlobalComponent::MessageType;

namespace {
Game::Character::CharacterController::Player* Hero() {
    auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
    return hub ? hub->Player() : nullptr;
}

void Message(MessageType type, const std::string& text) {
    if (auto* log = InGameLogManager::TryInstance()) log->RegisterNewMessage(type, text);
}
}  // namespace

PickUp::PickUp() : slowUpdateProc_([this] { CheckSector(); }, SectorCheckPeriod) {}

// The copy's countdown calls the copy.
PickUp::PickUp(const PickUp& other)
    : Engine::Behaviour(other), amount_(other.amount_), RotateCenter(other.RotateCenter),
      slowUpdateProc_([this] { CheckSector(); }, SectorCheckPeriod) {}

void PickUp::Update() {
    if (Engine::GameObject* center = RotateCenter.Get()) center->transform()->Rotate(0.0f, 1.0f, 0.0f);
}

void PickUp::FixedUpdate() { slowUpdateProc_.ProceedOnFixedUpdate(); }

void PickUp::CheckSector() {
    auto* sectors = GlobalComponent::SectorManager::TryInstance();
    if (sectors && !sectors->IsInActiveSector(transform()->position())) ReturnPickup();
}

void PickUp::OnTriggerEnter(Engine::Collider& other) {
    bool taker = other.gameObject()->GetComponent<CharacterSensor>() != nullptr;
    if (!taker) {
        auto* vehicle = other.gameObject()->GetComponentInParent<Game::Vehicle::VehicleStatus>();
        taker = vehicle && vehicle->Faction == Faction::Player;
    }
    if (taker) TakePickUp();
}

void PickUp::TakePickUp() {
    if (auto* pickups = PickUpManager::Instance()) pickups->OnTakedPickup(this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    if (!pools || !pools->ReturnToPool(gameObject())) Engine::Destroy(gameObject());
}

void MoneyPickup::TakePickUp() {
    const int amount = Engine::Random::Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    amount_ = amount;
    Message(MessageType::Money, std::to_string(amount));
    if (auto* info = Game::Character::PlayerInfoManager::Instance())
        info->ChangeInfoValue(Game::Character::PlayerInfoType::Money, amount, true);
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    if (auto* ammo = Game::Weapons::AmmoManager::Instance()) ammo->AddAmmo(BulletType);
    amount_ = Game::Weapons::AmmoManager::addedAmmoST;
    Message(MessageType::Bullets, boost::describe::enum_to_string(BulletType, ""));
    PickUp::TakePickUp();
}

float HealthPickup::healthPacksValue(PickUps::HealthPackType size) {
    switch (size) {
        case PickUps::HealthPackType::Small: return 0.2f;
        case PickUps::HealthPackType::Medium: return 0.4f;
        case PickUps::HealthPackType::Large: return 0.8f;
        case PickUps::HealthPackType::Random: break;
    }
    return 0.0f;
}

void HealthPickup::TakePickUp() {
    Game::Character::CharacterController::Player* hero = Hero();
    // A full hero leaves it lying for later.
    if (!hero || hero->Health.Current >= hero->Health.Max) return;
    const float share = healthPacksValue(HealthPackType);
    Message(MessageType::HealthPack, std::to_string(static_cast<int>(share * 100.0f + 0.001f)));
    hero->AddHealth(std::trunc(share * hero->Health.Max));
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Message(MessageType::Enegry, std::to_string(static_cast<int>(enegryCountInPickUp)));
    if (Game::Character::CharacterController::Player* hero = Hero()) hero->stats.stamina.SetAmount(enegryCountInPickUp);
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps
