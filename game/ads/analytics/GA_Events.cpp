/*
 * Translates mission results into progression events, and drops those that arrive before the
 * start-up hook below has run Initialize.
 */
#include "game/ads/analytics/GA_Events.h"

#include "game/foundation/Hook.h"
#include "game/foundation/StartupAds.h"

namespace Game::Ads {

using Engine::ProgressionStatus;
using Game::GlobalComponent::StartupAds;

namespace {
// The start-up starts the progression analytics.
const Game::GlobalComponent::HookInstaller startAnalytics(StartupAds::StartAnalytics, [] { GA_Events::Initialize(); });
}  // namespace

// Both failures become Fail, so this service cannot tell an abandoned mission from a death.
// Passing level 7 sends Complete, "MMission", 7.
void GA_Events::levelEvent(missionStatusEnum status, int level) {
    if (!initialized_) return;
    ProgressionStatus progression = ProgressionStatus::Undefined;
    switch (status) {
        case missionStatusEnum::missionStarted: progression = ProgressionStatus::Start; break;
        case missionStatusEnum::passed: progression = ProgressionStatus::Complete; break;
        case missionStatusEnum::failAbandon:
        case missionStatusEnum::failDead: progression = ProgressionStatus::Fail; break;
        // Returning here keeps Undefined from being sent.
        default: return;
    }
    Engine::ProgressionAnalytics::NewProgressionEvent(progression, "MMission", level);
}

// The status goes out unchecked; LogRuvoMission limits it to 1 to 3 before its cast.
void GA_Events::progEventRuvo(std::string_view family, int number, ProgressionStatus status) {
    if (!initialized_) return;
    Engine::ProgressionAnalytics::NewProgressionEvent(status, family, number);
}

}  // namespace Game::Ads
