/*
 * Stands in for a driver as a hit target. Init ties it to the seated object and copies an NPC's
 * numbers; OnHit then either passes the hit on to the hero and mirrors his health, or takes it
 * itself. Both ways can end in OnDie, which tells the driver's side and gives this object back to
 * its pool.
 */
#include "game/city/npc/DriverStatus.h"

#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Enemy {

using Game::Character::CharacterController::HitEntity;

void DriverStatus::Init(Engine::GameObject* driverObject, bool isVulnerable) {
    driver = driverObject;
    vulnerable = isVulnerable;
    // Runs first, so that the template's numbers below have the last word.
    Initialization(true);
    auto* seated = driverObject ? driverObject->GetComponent<Game::Vehicle::DummyDriver>() : nullptr;
    Engine::GameObject* npc = seated ? seated->DriverNPC.Get() : nullptr;
    if (const auto* status = npc ? npc->GetComponentInChildren<HumanoidStatusNPC>(true) : nullptr) {
        Health.Setup(status->Health.Current, status->Health.Max);
        Defence = status->Defence;
        Faction = status->Faction;
    }
}

void DriverStatus::OnHit(DamageType damageType, HitEntity* owner, float damage, const Engine::Vector3& hitPos,
                         const Engine::Vector3& hitVector, float defenceReduction) {
    using Game::Character::CharacterController::Faction;
    using Game::Character::CharacterController::Player;
    Engine::GameObject* seat = driver.Get();
    Player* hero = IsPlayer() && seat ? seat->GetComponent<Player>() : nullptr;
    // Comes before the crime report: a hit stopped by the armour does not count as an attack on
    // the driver.
    if (damageType != DamageType::Instant && InArmoredVehicle() && !(hero && hero->IsTransformer)) return;
    using Game::Character::CharacterController::FactionsManager;
    if (owner && owner->Faction == Faction::Player && FactionsManager::HasInstance()) FactionsManager::Instance().PlayerAttackHuman(this);
    if (!hero) {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
        return;
    }
    hero->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The hero's own status did the sums; this one just copies the result.
    Health.Setup(hero->Health.Current, hero->Health.Max);
    // Killed at the wheel: he dies in the car.
    if (hero->Dead && !Dead) OnDie();
}

void DriverStatus::OnDie() {
    HitEntity::OnDie();
    Engine::GameObject* seat = driver.Get();
    if (IsPlayer()) {
        using Game::Character::CharacterController::PlayerInteractionsManager;
        if (PlayerInteractionsManager::HasInstance()) PlayerInteractionsManager::Instance()->DieInCar();
    } else if (auto* seated = seat ? seat->GetComponent<Game::Vehicle::DummyDriver>() : nullptr) {
        seated->DriverDie();
    }
    // Last, because the steps above still use this status. An object that is not in use by the
    // pool is left alone.
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance(); pools && pools->IsInUse(gameObject()))
        pools->ReturnToPool(gameObject());
}

}  // namespace Game::Enemy
