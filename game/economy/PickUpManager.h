#pragma once
// Face of the items and shop for the floors below: the pickups NPCs drop and the health-kit item.
// The pickup manager: drops pooled pickups at a point, at most 20 at once, and remembers which pickups were
// taken.
#include "game/combat/weapons/Weapon.h"
#include "game/economy/GameItem.h"
#include "game/economy/PickUp.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <deque>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Game::PickUps {

class PickUpManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PickUpManager)
public:
    using HealthPackType = PickUps::HealthPackType;

    // Declared kinds; the logic sorts templates by their component instead.
    enum class PickupType { Money = 0, Bullets = 1, HealthPack = 2, QuestItem = 3, EnegryPack = 4, Weapon = 5, Collection = 6 };
    using PrefabList = std::vector<Engine::Ref<Engine::GameObject>>;

    static constexpr int MaxPlacedPickups = 20;
    static inline int MinMoney = 10;
    static inline int MaxMoney = 20;

    // Every template the manager can drop.
    std::vector<Engine::Ref<Engine::GameObject>> Pickups;
    std::shared_ptr<Engine::AudioClip> MoneyPickupSound;
    std::shared_ptr<Engine::AudioClip> BulletsPickupSound;
    std::shared_ptr<Engine::AudioClip> HealthPackPickupSound;
    std::shared_ptr<Engine::AudioClip> QuestItemPickupSound;
    std::shared_ptr<Engine::AudioClip> WeaponItemPickupSound;
    // The items whose owned counts are the health-kit and body-armour stocks.
    Engine::Ref<Items::GameItem> HealthKitGameItem;
    Engine::Ref<Items::GameItem> BodyArmorGameItem;

    // The registered manager, else one found in the scene (then kept); null when the scene has none.
    static PickUpManager* Instance();

    // Drop a pickup there; raise an error naming the kind when no template of it is set.
    void GenerateMoneyOnPoint(const Engine::Vector3& position);
    void GenerateEnergyOnPoint(const Engine::Vector3& position);
    void GenerateBodyArmorOnPoint(const Engine::Vector3& position);
    void GenerateBulletsOnPoint(const Engine::Vector3& position, Game::Weapons::AmmoTypes bulletsType);
    // Random picks one of the three sizes.
    void GenerateHealthPackOnPoint(const Engine::Vector3& position, HealthPackType healthPackType);

    // The drop limit (the oldest of 20 goes back), then the pickup joins the dropped list.
    void RegisterPickup(PickUp* pickup);
    // The kind's sound (and floating number), then records that the player took the pickup.
    void OnTakedPickup(PickUp* pickup);
    // Whether the pickup is in the set of taken pickups.
    bool PickupWasTaked(const PickUp* pickup) const;
    const std::deque<Engine::Ref<PickUp>>& DropedPickups() const { return dropedPickup_; }
    // Sorts Pickups into the kind tables (again when the list has grown or shrunk since).
    void SortPrefabs();
    // The templates of Pickups by kind, in Pickups order.
    const PrefabList& MoneyPickupPrefabs() const { return money_; }
    const PrefabList& BulletsPickupPrefabs() const { return bullets_; }
    const PrefabList& HealthPackPrefabs() const { return health_; }
    const PrefabList& EnergyPackPrefabs() const { return energy_; }
    const PrefabList& WeaponPackPrefabs() const { return weapons_; }
    const PrefabList& CollectionPackPrefabs() const { return collections_; }
    const PrefabList& BodyArmorPackPrefabs() const { return armour_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void PlacePickupPrefab(Engine::GameObject* prefab, const Engine::Vector3& position);
    void PlayPickupSound(PickUp& pickup);

    std::size_t sortedCount_ = static_cast<std::size_t>(-1);
    PrefabList money_, bullets_, health_, energy_, weapons_, collections_, armour_;

    std::deque<Engine::Ref<PickUp>> dropedPickup_;
    std::unordered_set<Engine::ObjectId> takedPickup_;
};

}  // namespace Game::PickUps
