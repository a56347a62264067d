#pragma once
// Face of the items and shop for the floors below: the pickup component (a respawner keeps the one on its object).
// The pickups: base and the kinds dropped where someone dies.
#include "game/combat/weapons/Weapon.h"

#include "engine/core/Behaviour.h"

namespace Game::PickUps {

class PickUp : public Engine::Behaviour {
    ENGINE_COMPONENT(PickUp)
public:
    int amount_ = 0;
    virtual void TakePickUp() {}
};

class MoneyPickup : public PickUp {
    ENGINE_COMPONENT(MoneyPickup)
};

class EnergyPickup : public PickUp {
    ENGINE_COMPONENT(EnergyPickup)
};

class BodyArmorPickup : public PickUp {
    ENGINE_COMPONENT(BodyArmorPickup)
};

class BulletsPickup : public PickUp {
    ENGINE_COMPONENT(BulletsPickup)
public:
    Game::Weapons::AmmoTypes BulletType = Game::Weapons::AmmoTypes::None;
};

// The size of a health pack (PickUpManager::HealthPackType).
enum class HealthPackType { Random = -1, Small = 0, Medium = 1, Large = 2 };

class HealthPickup : public PickUp {
    ENGINE_COMPONENT(HealthPickup)
public:
    PickUps::HealthPackType HealthPackType = PickUps::HealthPackType::Small;
};

}  // namespace Game::PickUps
