#pragma once
// Ten minutes of game time at the wheel of taxis, over any number of rides and launches of the game: the
// driven whole seconds are the stored counter.
#include "game/economy/Achievement.h"

namespace Game::Items {

class TaxiDriverAchievement : public Achievement {
    ENGINE_COMPONENT(TaxiDriverAchievement)
public:
    static constexpr float StartTime = 600.0f;
    float timeLeft = StartTime;
    bool isTimerOn = false;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Game::Vehicle::DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(Game::Vehicle::DrivableVehicle* vehicle) override;
    void PlayerDeadEvent(Game::GlobalComponent::Qwest::DethType dethType) override;

    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace Game::Items
