/*
 * Filters log lines, writes them to a coloured stderr logger and then hands them to the
 * subscribers on the calling thread. The settings are atomics, so Passes takes no lock. One mutex
 * guards the subscriber list and a second one serialises delivery.
 */
#include "engine/core/Log.h"

#include "engine/core/Error.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Lies outside the LogLevel values 0..5, so it can't be confused with Trace, which is 0.
constexpr int kNoUserLevel = -1;

struct LogState {
    std::atomic<bool> enabled{true};
    std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    std::atomic<int> userLevel{kNoUserLevel};
    std::mutex mutex;
    // Lines written on worker threads (the jobs log) reach the subscribers one at a time; a subscriber may log.
    std::recursive_mutex dispatch;
    std::vector<std::pair<std::size_t, Log::Subscriber>> subscribers;
    std::size_t nextId = 1;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = spdlog::stderr_color_mt("engine");
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Lets everything through, leaving Passes as the one filter; spdlog's default level would
        // drop debug lines that subscribers still receive.
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return spdlog::level::trace;
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: break;
    }
    return spdlog::level::off;
}

}  // namespace

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetLevel(LogLevel level) { State().level = static_cast<int>(level); }
// Reports the level alone: the result doesn't show whether the switch is off.
LogLevel Log::Level() {
    const int user = State().userLevel;
    return static_cast<LogLevel>(user != kNoUserLevel ? user : State().level.load());
}
void Log::SetUserLevel(LogLevel level) { State().userLevel = static_cast<int>(level); }
void Log::ClearUserLevel() { State().userLevel = kNoUserLevel; }
bool Log::HasUserLevel() { return State().userLevel != kNoUserLevel; }

LogLevel Log::ParseLevel(std::string_view name) {
    if (name == "trace") return LogLevel::Trace;
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning" || name == "warn") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    throw Engine::Error("unknown log level \"" + std::string(name) + "\" (trace, debug, info, warning, error, off)");
}

std::size_t Log::Subscribe(Subscriber subscriber) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.subscribers.emplace_back(s.nextId, std::move(subscriber));
    return s.nextId++;
}

// A Write on another thread that has already taken its snapshot can still call the subscriber
// after this returns, so whatever it captured must live that long.
void Log::Unsubscribe(std::size_t id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.subscribers, [id](const auto& entry) { return entry.first == id; });
}

bool Log::Passes(LogLevel level) {
    auto& s = State();
    // Off is 5 and would pass any threshold below, so it is refused first. With a user level of
    // Warning (3), Info (2) fails and Error (4) passes, even with the switch off.
    if (level == LogLevel::Off) return false;
    if (const int user = s.userLevel; user != kNoUserLevel) return static_cast<int>(level) >= user;
    return s.enabled && static_cast<int>(level) >= s.level;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!Passes(level)) return;
    auto& s = State();
    // The text goes in as an argument, so braces in it are not read as format fields.
    s.logger->log(ToSpd(level), "{}", text);
    // Call subscribers over a snapshot so one may unsubscribe from inside its call.
    std::vector<Subscriber> snapshot;
    {
        std::lock_guard lock(s.mutex);
        snapshot.reserve(s.subscribers.size());
        for (auto& entry : s.subscribers) snapshot.push_back(entry.second);
    }
    // The line only views the caller's text; a subscriber that keeps it must copy it.
    const LogLine line{level, text};
    std::lock_guard dispatching(s.dispatch);
    for (auto& subscriber : snapshot) subscriber(line);
}

}  // namespace Engine
