#pragma once
// The achievements of a list the editor fills: stealing every car kind of a list, dying in every way of a
// list. What is left of the list is stored beside the record.
#include "game/economy/Achievement.h"
#include "game/vehicles/VehicleList.h"

#include <vector>

namespace Game::Items {

class CarThiefAchievement : public Achievement {
    ENGINE_COMPONENT(CarThiefAchievement)
public:
    static constexpr const char* ListSuffix = "CarsList";
    std::vector<Game::Vehicle::VehicleList> vehicleList;
    // The kinds still to steal (the editor sets them all).
    std::vector<Game::Vehicle::VehicleList> carsYouNeed;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Game::Vehicle::DrivableVehicle* vehicle) override;
};

class SuicideAchievment : public Achievement {
    ENGINE_COMPONENT(SuicideAchievment)
public:
    using DethType = Game::GlobalComponent::Qwest::DethType;
    static constexpr int ACHIEVTARGERT = 20;  // not used
    static constexpr const char* ListSuffix = "deathYouNeed";
    std::vector<DethType> DeathList;
    // The ways still to die (the editor sets them all).
    std::vector<DethType> deathYouNeed;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType dethType) override;
};

}  // namespace Game::Items
