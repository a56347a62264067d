/*
 * Brackets a mission between a start and an end call: the start hides the other families'
 * containers and raises the running flag, the end shows them all again and lowers it. Both log an
 * event numbered by the stored count, which moves on only when a mission is passed. The flag and
 * the last family's name are static, so the state can be read without an instance.
 */
#include "game/missions/MissionDependencyManager.h"

#include "game/ads/analytics/AnalyticsCont.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/GameFlowManagerExp.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

namespace {

using Game::GlobalComponent::AppPreferences;

constexpr const char* kMissionName = "ruvoMission";
constexpr int kStart = MissionDependencyManager::ProgressStart, kComplete = MissionDependencyManager::ProgressComplete,
              kFail = MissionDependencyManager::ProgressFail;

const char* FamilyName(MissionDependencyManager::mdm_mission family) {
    switch (family) {
        case MissionDependencyManager::mdm_mission::main: return "main";
        case MissionDependencyManager::mdm_mission::rampage: return "rampage";
        case MissionDependencyManager::mdm_mission::fly: return "fly";
    }
    return "main";
}

}  // namespace

MissionDependencyManager* MissionDependencyManager::OfGameFlow() {
    auto* flow = Game::GlobalComponent::GameFlowManagerExp::instance();
    return flow ? flow->mDepencdencyManager.Get() : nullptr;
}

// Runs its body once per instance; containers assigned after that are not picked up.
void MissionDependencyManager::reInit() {
    if (initBool) return;
    initBool = true;
    ruvoMissionFlag = false;
    // The order must follow the values of mdm_mission, since ruvoMissionStarted compares the array
    // index with the family.
    missionsArray = {mainMissionsContainer, rampageContainer, flyMissionsContainer};
}

void MissionDependencyManager::ruvoMissionStarted(mdm_mission family) {
    // Has to come before the flag is raised, because the first run of reInit lowers it.
    reInit();
    ruvoMissionFlag = true;
    for (std::size_t i = 0; i < missionsArray.size(); ++i) {
        if (static_cast<int>(i) != static_cast<int>(family) && missionsArray[i]) missionsArray[i]->SetActive(false);
    }
    lastMissionType = FamilyName(family);
    Game::Ads::GameUtils::LogRuvoMission(kMissionName, getRuvoMissionIndex(), kStart);
}

void MissionDependencyManager::ruvoMissionEnded(bool passed) {
    reInit();
    for (auto& container : missionsArray) {
        if (container) container->SetActive(true);
    }
    ruvoMissionFlag = false;
    // Read once, before the count is raised, so the event carries the number of the mission that
    // just ended: with 4 stored, a pass logs 4 and stores 5. A failure leaves 4, and the next
    // attempt is logged as 4 again.
    const int n = getRuvoMissionIndex();
    if (passed) {
        Game::Ads::GameUtils::LogRuvoMission(kMissionName, n, kComplete);
        setRuvoMissionIndex(n);
        ++Game::Ads::AnalyticsCont::qPasssedTimes;
    } else {
        Game::Ads::GameUtils::LogRuvoMission(kMissionName, n, kFail);
        ++Game::Ads::AnalyticsCont::qFailedTimes;
    }
}

void MissionDependencyManager::ruvoMissionLastIndex(int index) { Game::Ads::AnalyticsCont::lastMissionIndex = index; }

int MissionDependencyManager::getRuvoMissionIndex() const { return getTotalMissions(); }

// Saved at once: the count numbers every later mission's analytics.
void MissionDependencyManager::setRuvoMissionIndex(int index) {
    AppPreferences::SetInt(missionPREF, index + 1);
    AppPreferences::Save();
}

int MissionDependencyManager::getTotalMissions() { return AppPreferences::GetInt(missionPREF, 1); }

std::string MissionDependencyManager::missionState() { return ruvoMissionFlag ? "missionInProgress" : "idle"; }

}  // namespace Game::Missions
