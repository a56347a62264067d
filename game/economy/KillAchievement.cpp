/*
 * Turns game events into achievement progress. Each counting Init starts a fresh record with its
 * own target, and the event handlers move the counter or complete the achievement. Kills and
 * purchases count first and then test, while deaths and levels test first and so need one event
 * more.
 */
#include "game/economy/KillAchievement.h"

#include "game/hero/Player.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game::Items {

void KillAchievement::Init() { achiveParams = SaveLoadAchievmentStruct(false, 0, ACHIEVTARGERT); }

void KillAchievement::NpcKilledEvent(const Engine::Vector3&, Faction, Game::Character::CharacterController::HitEntity* victim,
                                     Game::Character::CharacterController::HitEntity* killer) {
    // A null killer fails this cast too, so deaths without a killer do not count.
    if (!dynamic_cast<Game::Character::CharacterController::Player*>(killer)) return;
    if (dynamic_cast<Game::Vehicle::VehicleStatus*>(victim)) return;
    ++achiveParams.achiveCounter;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

void DieAchievment::Init() { achiveParams = SaveLoadAchievmentStruct(false, 0, ACHIEVTARGERT); }

void DieAchievment::PlayerDeadEvent(Game::GlobalComponent::Qwest::DethType) {
    // Twenty deaths bring the counter from 0 to 20; the next one finds it full and completes.
    if (achiveParams.achiveCounter < achiveParams.achiveTarget) {
        ++achiveParams.achiveCounter;
        return;
    }
    AchievComplite();
}

void GetLevellAchievement::Init() { achiveParams = SaveLoadAchievmentStruct(false, 0, ACHIEVTARGERT); }

void GetLevellAchievement::GetLevelEvent(int level) {
    if (achiveParams.achiveCounter < achiveParams.achiveTarget) {
        // Takes the level itself, so a jump from 5 to 8 stores 8.
        achiveParams.achiveCounter = level;
        return;
    }
    AchievComplite();
}

void GetStoreAchievement::Init() { achiveParams = SaveLoadAchievmentStruct(false, 0, ACHIEVTARGERT); }

void GetStoreAchievement::GetShopEvent() {
    ++achiveParams.achiveCounter;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

void DrownTankAchievement::VehicleDrawingEvent(Game::Vehicle::DrivableVehicle* vehicle) {
    if (dynamic_cast<Game::Vehicle::DrivableTank*>(vehicle)) AchievComplite();
}

}  // namespace Game::Items
