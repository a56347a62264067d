/*
 * Counts game minutes in an endless routine and, at quit, gathers the run's figures into statics.
 * LogGameQuit takes no arguments, so the statics are filled before it is called.
 */
#include "game/ads/analytics/AnalyticsCont.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/missions/MissionDependencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Game::Ads {

int AnalyticsCont::RoundedMinutes(int minutes) {
    if (minutes <= 3) return 0;
    if (minutes == 4) return 5;
    // Integer division drops the remainder: 9 gives 5 and 14 gives 10.
    return minutes / 5 * 5;
}

void AnalyticsCont::Start() {
    // Keeps the whole hierarchy this component sits in, not just its own object.
    DontDestroyOnLoad(transform()->root()->gameObject());
    StartRoutine(PlayClock());
}

Engine::Routine AnalyticsCont::PlayClock() {
    for (;;) {
        co_await Engine::WaitSeconds(MinuteSeconds);
        ++totalMinutes;
    }
}

void AnalyticsCont::OnApplicationQuit() {
    sceneName = Engine::SceneManager::GetActiveScene().name();
    totalSessTime = RoundedMinutes(totalMinutes);
    totalMissions = Game::Missions::MissionDependencyManager::getTotalMissions();
    GameUtils::LogGameQuit();
}

}  // namespace Game::Ads
