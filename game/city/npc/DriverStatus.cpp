#include "game/city/npc/DriverStatus.h"

#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Enemy {

using Game::Character::CharacterController::HitEntity;

void DriverStatus::Init(Engine::GameObject* driverObject, bool isVulnerable) {
    driver = driverObject;
    vulnerable = isVulnerable;
    Initialization(true);
    auto* seated = driverObject ? driverObject->GetComponent<Game::Vehicle::DummyDriver>() : nullptr;
    Engine::GameObject* npc = seated ? seated->DriverNPC.Get() : nullptr;
    if (const auto* status = npc ? npc->GetComponentInChildren<HumanoidStatusNPC>(true) : nullptr) {
        Health.Setup(status->Health.Current, status->Health.Max);
        Defence = status->Defence;
        Faction = status->Faction;
    }
}

void DriverStatus::OnDie() {
    HitEntity::OnDie();
    Engine::GameObject* seat = driver.Get();
    if (auto* seated = seat ? seat->GetComponent<Game::Vehicle::DummyDriver>() : nullptr) seated->DriverDie();
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance(); pools && pools->IsInUse(gameObject()))
        pools->ReturnToPool(gameObject());
}

}  // namespace Game::Enemy
