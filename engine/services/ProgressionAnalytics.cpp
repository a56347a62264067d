/*
 * Checks progression events and passes the valid ones to the shared analytics sink. Initialize
 * opens the gate, and a runtime reset closes it again.
 */
#include "engine/services/ProgressionAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/detail/AnalyticsSink.h"
#include "engine/services/detail/ServiceScheduler.h"

#include <atomic>
#include <string>

namespace Engine {
namespace {

std::atomic<bool> g_initialized{false};
std::atomic<bool> g_warned{false};

[[maybe_unused]] const bool g_resetHook = [] {
    Detail::ServiceScheduler::AddResetHook([] {
        g_initialized = false;
        // Lets the warning appear once more after a reset.
        g_warned = false;
    });
    return true;
}();

const char* StatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        case ProgressionStatus::Undefined: break;
    }
    // Also reached by numbers outside the enum.
    return "Undefined";
}

}  // namespace

void ProgressionAnalytics::Initialize() { g_initialized = true; }

bool ProgressionAnalytics::isInitialized() { return g_initialized; }

void ProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression, int score) {
    if (!g_initialized) {
        // The exchange lets just one thread see false, so simultaneous early calls log a single
        // warning.
        if (!g_warned.exchange(true)) Log::Warning("Progression analytics: not initialised; events are dropped");
        return;
    }
    // Lists the accepted values, so a cast number such as 7 is refused as well as Undefined.
    if (status != ProgressionStatus::Start && status != ProgressionStatus::Complete && status != ProgressionStatus::Fail) {
        Log::Warning("Progression analytics: event \"{}\" without a valid status was dropped", progression);
        return;
    }
    if (progression.empty()) {
        Log::Warning("Progression analytics: an event without a progression name was dropped");
        return;
    }
    // Comes after the checks, so bad events are warned about even while collection is off.
    if (!Analytics::isCollectionEnabled()) return;
    // Fail with "M2" gives "Fail:M2"; the score goes only into the parameters, unchecked.
    const std::string event = std::string(StatusName(status)) + ":" + std::string(progression);
    nlohmann::ordered_json params = {{"status", StatusName(status)}, {"progression", progression}, {"score", score}};
    Detail::AnalyticsSink::Instance().Write("progression", event, params);
}

}  // namespace Engine
