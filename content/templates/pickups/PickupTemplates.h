#pragma once
// The pickup templates the pickup manager drops: a spinning coloured shape over a trigger, one template per kind,
// health size and ammunition type.
#include "game/combat/weapons/WeaponEnums.h"
#include "game/economy/CollectionPickUpsManager.h"

#include <span>
#include <string>

namespace Engine {
class GameObject;
}

namespace Content {

class PickupTemplates {
public:
    static constexpr const char* Money = "MoneyPickup";
    static constexpr const char* Energy = "EnergyPickup";
    static constexpr const char* BodyArmor = "BodyArmorPickup";
    static constexpr const char* HealthSmall = "HealthPickupSmall";
    static constexpr const char* HealthMedium = "HealthPickupMedium";
    static constexpr const char* HealthLarge = "HealthPickupLarge";
    // The ammunition types with a bullets template ("BulletsPickup_mm9" …).
    static std::span<const Game::Weapons::AmmoTypes> AmmoKinds();
    static std::string Bullets(Game::Weapons::AmmoTypes type);

    static void RegisterTemplates();

    // The collectibles, one template a set ("CollectibleRope" …), left out of the manager's drops.
    static const char* Collectible(Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes type);
    static void RegisterCollectibles();
    // Every template, in the pickup manager's order.
    static std::span<const char* const> Names();
};

}  // namespace Content
