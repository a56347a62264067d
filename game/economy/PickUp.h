#pragma once
// Face of the items and shop for the floors below: the pickup component (a respawner keeps the one on its object).
// The pickups: a spinning pooled object that gives the hero (or a car of his) something when touched. The base
// checks its sector every 2 seconds and goes back to its pool outside the active ones.
#include "game/combat/weapons/Weapon.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::PickUps {

class PickUp : public Engine::Behaviour {
    ENGINE_COMPONENT(PickUp)
public:
    static constexpr float SectorCheckPeriod = 2.0f;

    // The amount the pickup last gave (shown as a floating number for money and ammunition).
    int amount_ = 0;
    // The part that spins; none spins nothing.
    Engine::Ref<Engine::GameObject> RotateCenter;

    PickUp();
    PickUp(const PickUp& other);

    // Gives the pickup's content and removes the pickup; the kinds give first, then call this.
    virtual void TakePickUp();
    // Back to its pool; destroyed when no pool takes it.
    void ReturnPickup();

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void CheckSector();
    GlobalComponent::SlowUpdateProc slowUpdateProc_;
};

class MoneyPickup : public PickUp {
    ENGINE_COMPONENT(MoneyPickup)
public:
    void TakePickUp() override;
};

class EnergyPickup : public PickUp {
    ENGINE_COMPONENT(EnergyPickup)
public:
    float enegryCountInPickUp = 35.0f;
    void TakePickUp() override;
};

class BulletsPickup : public PickUp {
    ENGINE_COMPONENT(BulletsPickup)
public:
    Game::Weapons::AmmoTypes BulletType = Game::Weapons::AmmoTypes::None;
    void TakePickUp() override;
};

// The size of a health pack (PickUpManager::HealthPackType).
enum class HealthPackType { Random = -1, Small = 0, Medium = 1, Large = 2 };

class HealthPickup : public PickUp {
    ENGINE_COMPONENT(HealthPickup)
public:
    PickUps::HealthPackType HealthPackType = PickUps::HealthPackType::Small;
    // The share of the hero's maximum health a pack of the size gives (0 for Random).
    static float healthPacksValue(PickUps::HealthPackType size);
    void TakePickUp() override;
};

}  // namespace Game::PickUps
