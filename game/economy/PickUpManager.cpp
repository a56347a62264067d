#include "game/economy/PickUpManager.h"

#include "game/economy/BodyArmorPickUp.h"
#include "game/economy/CollectionPickup.h"
#include "game/economy/QuestPickUp.h"
#include "game/economy/WeaponPickup.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/interface/hud/AllFxManager.h"

#include "game/foundation/Hook.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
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
Engine::GameObject* FirstTemplate(const PickUpManager::PrefabList& prefabs, Match match) {
    for (const auto& ref : prefabs) {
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
    SortPrefabs();
}

void PickUpManager::SortPrefabs() {
    // Scene data may fill Pickups after creation: the tables follow the list.
    if (sortedCount_ == Pickups.size()) return;
    sortedCount_ = Pickups.size();
    for (PrefabList* table : {&money_, &bullets_, &health_, &energy_, &weapons_, &collections_, &armour_}) table->clear();
    for (const auto& ref : Pickups) {
        Engine::GameObject* prefab = ref.Get();
        PickUp* pickup = prefab ? prefab->GetComponent<PickUp>() : nullptr;
        if (!pickup) continue;
        PrefabList* table = nullptr;
        if (dynamic_cast<MoneyPickup*>(pickup)) table = &money_;
        else if (dynamic_cast<BulletsPickup*>(pickup)) table = &bullets_;
        else if (dynamic_cast<HealthPickup*>(pickup)) table = &health_;
        else if (dynamic_cast<EnergyPickup*>(pickup)) table = &energy_;
        else if (dynamic_cast<WeaponPickup*>(pickup)) table = &weapons_;
        else if (dynamic_cast<CollectionPickup*>(pickup)) table = &collections_;
        else if (dynamic_cast<BodyArmorPickUp*>(pickup)) table = &armour_;
        if (!table) continue;
        const bool listed = std::any_of(table->begin(), table->end(), [&](const auto& r) { return r.Get() == prefab; });
        if (listed) Engine::Log::Warning("PickUpManager: pickup template {} is listed twice", prefab->name());
        else table->push_back(ref);
    }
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
    SortPrefabs();
    Engine::GameObject* prefab = FirstTemplate<MoneyPickup>(money_, [](const MoneyPickup&) { return true; });
    if (!prefab) throw Engine::Error("Pickup Money not assigned!");
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateEnergyOnPoint(const Engine::Vector3& position) {
    SortPrefabs();
    Engine::GameObject* prefab = energy_.empty() ? nullptr : energy_.back().Get();
    if (!prefab) throw Engine::Error("Energy prefab not assigned!");
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateBodyArmorOnPoint(const Engine::Vector3& position) {
    SortPrefabs();
    Engine::GameObject* prefab = FirstTemplate<BodyArmorPickUp>(armour_, [](const BodyArmorPickUp&) { return true; });
    if (!prefab) throw Engine::Error("Pickup BodyArmor not assigned!");
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateBulletsOnPoint(const Engine::Vector3& position, Game::Weapons::AmmoTypes bulletsType) {
    SortPrefabs();
    Engine::GameObject* prefab =
        FirstTemplate<BulletsPickup>(bullets_, [&](const BulletsPickup& p) { return p.BulletType == bulletsType; });
    if (!prefab) {
        throw Engine::Error("Pickup bullets for weapon " + std::string(boost::describe::enum_to_string(bulletsType, "")) +
                            " not assigned!");
    }
    PlacePickupPrefab(prefab, position);
}

void PickUpManager::GenerateHealthPackOnPoint(const Engine::Vector3& position, HealthPackType healthPackType) {
    SortPrefabs();
    HealthPackType size = healthPackType;
    if (size == HealthPackType::Random) size = static_cast<HealthPackType>(Engine::Random::Range(0, 3));
    Engine::GameObject* prefab =
        FirstTemplate<HealthPickup>(health_, [&](const HealthPickup& p) { return p.HealthPackType == size; });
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

void PickUpManager::PlayPickupSound(PickUp& pickup) {
    std::shared_ptr<Engine::AudioClip> clip;
    auto* fx = Game::UI::AllFxManager::Instance();
    if (dynamic_cast<MoneyPickup*>(&pickup)) clip = MoneyPickupSound;
    else if (dynamic_cast<BulletsPickup*>(&pickup)) clip = BulletsPickupSound;
    else if (dynamic_cast<HealthPickup*>(&pickup)) clip = HealthPackPickupSound;
    else if (dynamic_cast<QuestPickUp*>(&pickup)) clip = QuestItemPickupSound;
    else return;
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
        sounds->PlayCustomClipAtPoint(pickup.transform()->position(), clip);
    if (!fx) return;
    // A broken effects manager costs the floating number, never the pickup.
    try {
        if (dynamic_cast<MoneyPickup*>(&pickup)) fx->playDN_cash(Engine::Vector3(), pickup.amount_);
        else if (dynamic_cast<BulletsPickup*>(&pickup)) fx->playDN_ammo(Engine::Vector3(), pickup.amount_);
    } catch (const Engine::Error& e) {
        Engine::Log::Error("{}", e.what());
    }
}

void PickUpManager::OnTakedPickup(PickUp* pickup) {
    if (!pickup) return;
    PlayPickupSound(*pickup);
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
