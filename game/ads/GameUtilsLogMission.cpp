// The zone missions' analytics, apart from the rest of the facade.
#include "game/ads/GameUtils.h"
#include "game/ads/missionStatusEnum.h"

#include "engine/services/Analytics.h"
#include "engine/services/ProgressionAnalytics.h"

#include <string>

namespace Game::Ads {

void GameUtils::LogMission(int number, std::string_view /*kindName*/, int status) {
    // Drops init (0) and anything beyond failDead (4), so the final branches below can treat every
    // remaining value as a failure.
    if (status < 1 || status > 4) return;
    const auto progression = status == 1 ? Engine::ProgressionStatus::Start
                             : status == 2 ? Engine::ProgressionStatus::Complete
                                           : Engine::ProgressionStatus::Fail;
    Engine::ProgressionAnalytics::NewProgressionEvent(progression, "MMission", number);
    // Only the plain events depend on this flag; the progression event has already been handed
    // over.
    if (!FIREBASE_INITIALIZED) return;
    const std::string n = std::to_string(number);
    if (status == 1) {
        Engine::Analytics::LogEvent("mainMissionStart_" + n);
    } else if (status == 2) {
        Engine::Analytics::LogEvent("mainMissionPassed_" + n);
    } else {
        // A failure sends two events, one carrying the number and one the reason: mission 7 with
        // status 4 gives "mainMissionFailed_7", then mmFailReason "failDead".
        Engine::Analytics::LogEvent("mainMissionFailed_" + n);
        Engine::Analytics::LogEvent("mainMissionFailPar", "mmFailReason",
                                    std::string(status == 3 ? "failAbandon" : "failDead"));
    }
}

}  // namespace Game::Ads
