#include "game/missions/FlyMissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Missions {

void FlyMissionManager::triggeredInMainFlyCP() {
    if (missionStartPanel) missionStartPanel->SetActive(true);
}

void FlyMissionManager::aquireRegularRing() {
    if (!missionInProg) return;
    setRingTrigger();
}

void FlyMissionManager::aquireFinalRing() {
    if (!missionInProg || !lastRingFlag) return;
    missionInProg = false;
}

// The trigger walks the ring positions; past the last one only the final ring is left.
void FlyMissionManager::setRingTrigger() {
    if (!currentLevelPar || !ringTrigger) return;
    ++triggerIndex;
    if (triggerIndex < currentLevelPar->childCount() - 1) {
        const Engine::Transform* at = currentLevelPar->GetChild(triggerIndex);
        ringTrigger->transform()->SetPositionAndRotation(at->position(), at->rotation());
    } else {
        ringTrigger->SetActive(false);
        lastRingFlag = true;
    }
}

}  // namespace Game::Missions
