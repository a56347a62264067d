#include "game/missions/RampageMissionManager.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

void RampageMissionManager::triggeredDisk(Engine::GameObject* disk) {
    currentDisk = disk;
    if (missionStartPanel) missionStartPanel->SetActive(true);
}

}  // namespace Game::Missions
