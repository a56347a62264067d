/*
 * Hands the number of cleared missions to the zone manager for recolouring, on Start or by
 * message, and hides the target indicators on request.
 */
#include "game/missions/LevelZonesManager.h"

#include "game/missions/ST_GameManager.h"
#include "game/missions/ZoneMissionManager.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

void LevelZonesManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("initZonesVisuals", &LevelZonesManager::initZonesVisuals);
    table.Add("missionFailedOff", &LevelZonesManager::missionFailedOff);
}

void LevelZonesManager::Start() { initZonesVisuals(); }

void LevelZonesManager::initZonesVisuals() {
    const int cleared = ST_GameManager::Instance().mission_no;
    // With mission_no 0 nothing has been won and the zones keep their look; with 3, recolorZones
    // receives 3.
    if (cleared <= 0) return;
    if (ZoneMissionManager* manager = occupyManager.Get()) manager->recolorZones(cleared);
}

void LevelZonesManager::missionFailedOff() {
    for (Engine::Transform* t : {OffScreen.Get(), OnscreenTarget.Get()})
        if (t) t->gameObject()->SetActive(false);
}

}  // namespace Game::Missions
