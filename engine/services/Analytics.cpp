/*
 * Filters events and hands them to the shared AnalyticsSink, which does the writing for this
 * service. An event without a name is dropped with a warning, and one logged while collection is
 * off is dropped silently. The collection switch is atomic, so one thread may flip it while others
 * log.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/services/detail/AnalyticsSink.h"
#include "engine/services/detail/ServiceScheduler.h"
#include "engine/services/detail/ServiceState.h"

#include <atomic>

namespace Engine {
namespace {

using Detail::ServiceScheduler;

// -1: as the settings say; 0 / 1: switched by the game.
std::atomic<int> g_collection{-1};

// A reset drops the game's switch, so the settings decide again, and resets the sink with it.
[[maybe_unused]] const bool g_resetHook = [] {
    ServiceScheduler::AddResetHook([] {
        g_collection = -1;
        Detail::AnalyticsSink::Instance().Reset();
    });
    return true;
}();

// Starts from an object so that no parameters gives {} and not null. The visit keeps each value's
// own type, so an integer stays an integer. A repeated name keeps its first place but takes the
// last value.
nlohmann::ordered_json ToJson(const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) {
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    return params;
}

}  // namespace

// The answer is fixed by the settings at the call, not by those at the end of the delay. The
// warning is logged even without a callback.
void Analytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    const auto settings = Detail::WithServiceSettings([](const ServiceSettings& s) { return s.analytics; });
    ServiceScheduler::Instance().After(settings.checkDelay, [available = settings.available, cb = std::move(onChecked)] {
        if (!available) Log::Warning("Analytics: the service is not available (analytics.available is false)");
        const DependencyStatus status = available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
        if (cb) ServiceScheduler::Deliver([cb, status] { cb(status); });
    });
}

void Analytics::SetCollectionEnabled(bool enabled) { g_collection = enabled ? 1 : 0; }

bool Analytics::isCollectionEnabled() {
    // Loaded once, so the test and the answer use the same value even if another thread switches
    // in between.
    const int c = g_collection.load();
    if (c >= 0) return c == 1;
    return Detail::WithServiceSettings([](const ServiceSettings& s) { return s.analytics.enabled; });
}

void Analytics::LogEvent(std::string_view name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        Log::Warning("Analytics: an event without a name was dropped");
        return;
    }
    if (!isCollectionEnabled()) return;
    Detail::AnalyticsSink::Instance().Write("analytics", name, ToJson(parameters));
}

void Analytics::UseFolder(const std::filesystem::path& folder) { Detail::AnalyticsSink::Instance().UseFolder(folder); }

std::filesystem::path Analytics::filePath() { return Detail::AnalyticsSink::Instance().filePath(); }

std::uint64_t Analytics::linesWritten() { return Detail::AnalyticsSink::Instance().linesWritten(); }

}  // namespace Engine
