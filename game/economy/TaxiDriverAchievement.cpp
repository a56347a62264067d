/*
 * Counts down driving time while the player is in a taxi and completes the achievement at zero.
 * Vehicle and death events only switch the timer, and LateUpdate does the counting. The stored
 * counter holds seconds driven, the reverse of timeLeft, so saving and loading convert between
 * them.
 */
#include "game/economy/TaxiDriverAchievement.h"

#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Game::Items {

void TaxiDriverAchievement::Init() {
    timeLeft = StartTime;
    achiveParams = SaveLoadAchievmentStruct(false, 0, static_cast<int>(StartTime));
}

// With timeLeft at 599.4 the counter becomes 600 - 599 = 1, and loading then gives 599 left.
void TaxiDriverAchievement::SaveAchiev() {
    // The fraction of a second still to drive is dropped: it counts as driven.
    achiveParams.achiveCounter = static_cast<int>(StartTime) - static_cast<int>(std::trunc(timeLeft));
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    if (ReadRecord()) {
        timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
        return;
    }
    // Without a readable record, a fresh one is created and stored at once.
    Engine::Log::Info("Oops achiveParams");
    Init();
    SaveAchiev();
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Game::Vehicle::DrivableVehicle* vehicle) {
    const Game::Vehicle::VehicleSpecific* sheet = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    if (sheet && sheet->Name == Game::Vehicle::VehicleList::Taxi) isTimerOn = true;
}

void TaxiDriverAchievement::GetOutVehicleEvent(Game::Vehicle::DrivableVehicle*) { isTimerOn = false; }

void TaxiDriverAchievement::PlayerDeadEvent(Game::GlobalComponent::Qwest::DethType) { isTimerOn = false; }

void TaxiDriverAchievement::OnDestroy() { isTimerOn = false; }

void TaxiDriverAchievement::LateUpdate() {
    if (!isTimerOn) return;
    timeLeft -= Engine::Time::deltaTime();
    if (timeLeft > 0.0f) return;
    // Switched off first so that completion isn't repeated next frame.
    isTimerOn = false;
    AchievComplite();
}

}  // namespace Game::Items
