#pragma once
// The achievements that count one kind of game event: the hero's kills, his deaths, his level, his purchases,
// and a tank sunk in the water.
#include "game/economy/Achievement.h"

namespace Game::Items {

// 50 kills by the hero of anything but a vehicle.
class KillAchievement : public Achievement {
    ENGINE_COMPONENT(KillAchievement)
public:
    static constexpr int ACHIEVTARGERT = 50;
    void Init() override;
    void NpcKilledEvent(const Engine::Vector3& position, Faction npcFaction,
                        Game::Character::CharacterController::HitEntity* victim,
                        Game::Character::CharacterController::HitEntity* killer) override;
};

// Completes at the death after the twentieth.
class DieAchievment : public Achievement {
    ENGINE_COMPONENT(DieAchievment)
public:
    static constexpr int ACHIEVTARGERT = 20;
    void Init() override;
    void PlayerDeadEvent(Game::GlobalComponent::Qwest::DethType dethType) override;
};

// The counter follows the level up to 20; the level-up after that completes it.
class GetLevellAchievement : public Achievement {
    ENGINE_COMPONENT(GetLevellAchievement)
public:
    static constexpr int ACHIEVTARGERT = 20;
    void Init() override;
    void GetLevelEvent(int level) override;
};

// The tenth shop purchase.
class GetStoreAchievement : public Achievement {
    ENGINE_COMPONENT(GetStoreAchievement)
public:
    static constexpr int ACHIEVTARGERT = 10;
    void Init() override;
    void GetShopEvent() override;
};

// A tank sinking; no counter.
class DrownTankAchievement : public Achievement {
    ENGINE_COMPONENT(DrownTankAchievement)
public:
    void VehicleDrawingEvent(Game::Vehicle::DrivableVehicle* vehicle) override;
};

}  // namespace Game::Items
