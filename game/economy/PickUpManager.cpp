#include "game/economy/PickUpManager.h"

#include "game/foundation/Hook.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"

#include <boost/describe/enum_to_string.hpp>

#include <string>

namespace Game::PickUps {

namespace {
Engine::Ref<PickUpManager> g_instance;

const char* SizeName(HealthPackType size) {
    switch (size) {
        case HealthPackType::Random: return "Random";
        case HealthPackType::Small: return "Small";
        case HealthPackType::Medium: return "Medium";
        case HealthPackType::Large: return "Large";
    }
    return "";
}

template <typename Kind, typename Match>
Engine::GameObject* FirstTemplate(const std::vector<Engine::Ref<Engine::GameObject>>& pickups, Match match) {
    for (const auto& ref : pickups) {
        Engine::GameObject* prefab = ref.Get();
        Kind* kind = prefab ? prefab->GetComponent<Kind>() : nullptr;
        if (kind && match(*kind)) return prefab;
    }
    return nullptr;
}
}  // namespace

PickUpManager* PickUpManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PickUpManager>();
    return g_instance.Get();
}

void PickUpManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void PickUpManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PickUpManager::PlacePickupPrefab(Engine::GameObject* prefab, const Engine::Vector3& position) {
    Engine::GameObject* dropped =
        GlobalComponent::PoolManager::Instance().GetFromPool(prefab, position, Engine::Quaternion::identity);
    if (PickUp* pickup = dropped ? dropped->GetComponent<PickUp>() : nullptr) RegisterPickup(pickup);
}

void PickUpManager::GenerateMoneyOnPoint(const Engine::Vector3& position) {
    Engine::GameObject* prefab = FirstTemplate<MoneyPickup>(Pickups, [](const MoneyPickup&) { return true; });
    if (!prefab) throw Engine::Error("Pickup Money not assigned!");
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateEnergyOnPoint(const Engine::Vector3& position) {
    Engine::GameObject* prefab = FirstTemplate<EnergyPickup>(Pickups, [](const EnergyPickup&) { return true; });
    if (!prefab) throw Engine::Error("Pickup Energy not assigned!");
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateBodyArmorOnPoint(const Engine::Vector3& position) {
    Engine::GameObject* prefab = FirstTemplate<BodyArmorPickup>(Pickups, [](const BodyArmorPickup&) { return true; });
    if (!prefab) throw Engine::Error("Pickup BodyArmor not assigned!");
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateBulletsOnPoint(const Engine::Vector3& position, Game::Weapons::AmmoTypes bulletsType) {
    Engine::GameObject* prefab =
        FirstTemplate<BulletsPickup>(Pickups, [&](const BulletsPickup& p) { return p.BulletType == bulletsType; });
    if (!prefab) {
        throw Engine::Error("Pickup bullets for weapon " + std::string(boost::describe::enum_to_string(bulletsType, "")) +
                            " not assigned!");
    }
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateHealthPackOnPoint(const Engine::Vector3& position, HealthPackType healthPackType) {
    HealthPackType size = healthPackType;
    if (size == HealthPackType::Random) size = static_cast<HealthPackType>(Engine::Random::Range(0, 3));
    Engine::GameObject* prefab =
        FirstTemplate<HealthPickup>(Pickups, [&](const HealthPickup& p) { return p.HealthPackType == size; });
    if (!prefab) throw Engine::Error(std::string("Pickup for Helathpack type of ") + SizeName(healthPackType) + " not assigned!");
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::RegisterPickup(PickUp* pickup) {
    if (!pickup) return;
    if (static_cast<int>(dropedPickup_.size()) >= MaxPlacedPickups) {
        Engine::Ref<PickUp> oldest = dropedPickup_.front();
        dropedPickup_.pop_front();
        if (PickUp* old = oldest.Get()) {
            takedPickup_.insert(old->id());
            if (auto* pools = GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(old);
        }
    }
    dropedPickup_.emplace_back(pickup);
    takedPickup_.erase(pickup->id());
}

void PickUpManager::OnTakedPickup(PickUp* pickup) {
    if (!pickup) return;
    takedPickup_.insert(pickup->id());
    for (auto it = dropedPickup_.begin(); it != dropedPickup_.end(); ++it) {
        if (it->Get() == pickup) {
            dropedPickup_.erase(it);
            break;
        }
    }
}

bool PickUpManager::PickupWasTaked(const PickUp* pickup) const {
    return pickup && takedPickup_.count(pickup->id()) != 0;
}

}  // namespace Game::PickUps

namespace {
using Game::GlobalComponent::HookInstaller;
using Game::GlobalComponent::ObjectRespawner;
using Game::PickUps::PickUp;
// A respawner's pickup; it waits its respawn time after the pickup was taken.
const HookInstaller pickupSpawned(ObjectRespawner::PickupSpawned,
                                  [](Engine::GameObject& spawned) -> Engine::Component* {
                                      return spawned.GetComponent<PickUp>();
                                  });
const HookInstaller pickupLost(ObjectRespawner::PickupLost, [](Engine::Component* pickup) {
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    return pickups && pickups->PickupWasTaked(dynamic_cast<PickUp*>(pickup));
});
}  // namespace
