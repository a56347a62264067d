/*
 * Keeps configuration values as text in a fetched and an active layer, over typed defaults, and
 * answers typed reads from them. A fetch waits out a delay, reads a file on a worker and parks the
 * result as fetched; activation then moves that set over the active one, so reads don't change in
 * the middle of a fetch. All three layers and the fetch status sit in one state object behind one
 * mutex. The lock is not recursive, so the code that calls back directly does so after letting go
 * of it.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/jobs/BackgroundTask.h"
#include "engine/services/detail/ServiceScheduler.h"
#include "engine/services/detail/ServiceState.h"
#include "engine/services/detail/RemoteConfigFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

namespace Engine {
namespace {

using Detail::ServiceScheduler;
using Json = nlohmann::json;

// Values are held as text whatever their type in the file; the typed reads parse them again on
// demand. The mutex covers all the other fields.
struct ConfigState {
    std::mutex mutex;
    std::map<std::string, RemoteConfig::Default> defaults;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> fetched;
    // Needed beside the map because a successful fetch can be empty: with no file, fetched is
    // empty but must still replace the active values.
    bool hasFetched = false;  // fetched values not yet activated
    ConfigInfo info;
};

// Built on first use, so it is ready even when another static initializer asks for it early.
ConfigState& S() {
    static ConfigState s;
    return s;
}

// The initializer runs once at program start and registers the hook; the bool exists just to give
// it a place to run. A reset drops all layers and puts the status back to Pending.
[[maybe_unused]] const bool g_resetHook = [] {
    ServiceScheduler::AddResetHook([] {
        ConfigState& s = S();
        std::lock_guard lock(s.mutex);
        s.defaults.clear();
        s.active.clear();
        s.fetched.clear();
        s.hasFetched = false;
        s.info = ConfigInfo{};
    });
    return true;
}();

// Fractional seconds of the system clock since its epoch. The result is stored as fetchTime and
// subtracted from later readings to get the age of a fetch.
double WallSeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

// Turns a typed default into the text form used for file values, so both go through the same
// parsers: true becomes "true", 42 becomes "42", 0.25 becomes "0.25".
std::string DefaultText(const RemoteConfig::Default& d) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        d);
}

// Passed from the worker to FinishFetch. When ok is set, missing tells an absent file from one
// that was read; otherwise error holds the full log line.
struct FetchResult {
    bool ok = false;
    bool missing = false;
    std::map<std::string, std::string> values;
    std::string error;
};

// Runs on a worker, so it works on the copies passed in and leaves the shared state alone. The
// defaults go to the parser, which checks file values against their types.
FetchResult ReadConfigFile(const std::filesystem::path& path, const std::map<std::string, RemoteConfig::Default>& defaults) {
    FetchResult r;
    const std::string where = "Remote config: " + path.string();
    const std::string tail = "; the fetch failed and the values stay as they were";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // An absent file is a success with an empty set. Activating it clears the active values,
        // and reads fall back to the defaults.
        r.ok = true;
        r.missing = true;
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    // Some platforms let a stream open a directory without an error, so that case is tested
    // separately.
    if (!in || std::filesystem::is_directory(path, ec)) {
        r.error = where + " cannot be read (" + std::strerror(errno) + ")" + tail;
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    r.error = Detail::ReadRemoteConfigText(text.str(), defaults, r.values);
    if (!r.error.empty()) {
        // The parser's message is the middle of the line, between the path and the tail. An empty
        // message from it means success, which is why the error field doubles as the test above.
        r.error = where + r.error + tail;
        // The fetch is all or nothing: values stored before a bad key was met are dropped too.
        r.values.clear();
        return r;
    }
    r.ok = true;
    return r;
}

// Records the outcome, logs it, then calls back, in that order, so a callback that reads info()
// sees the status of this fetch.
void FinishFetch(const FetchResult& r, const std::filesystem::path& path, const std::function<void(TaskStatus)>& cb) {
    ConfigState& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (r.ok) {
            // The new set replaces an earlier one that was not activated; the two are not merged.
            s.fetched = r.values;
            s.hasFetched = true;
            s.info.lastFetchStatus = LastFetchStatus::Success;
            s.info.lastFetchFailureReason = FetchFailureReason::Invalid;
            s.info.fetchTime = WallSeconds();
        } else {
            // The fetched set, its flag and fetchTime stay untouched, so values from an earlier
            // good fetch can still be activated.
            s.info.lastFetchStatus = LastFetchStatus::Failure;
            s.info.lastFetchFailureReason = FetchFailureReason::Error;
        }
    }
    if (!r.ok) {
        Log::Error("{}", r.error);
    } else if (r.missing) {
        Log::Info("Remote config: no file {}; the fetch found no values", path.string());
    } else {
        Log::Info("Remote config: fetched {} values from {}", r.values.size(), path.string());
    }
    // Called after the lock's scope has ended: the callback may call info() or ActivateAsync,
    // which take the same mutex and would deadlock.
    if (cb) cb(r.ok ? TaskStatus::Completed : TaskStatus::Faulted);
}

}  // namespace

bool ConfigValue::booleanValue() const { return Detail::IsTrueText(text_); }
bool ConfigValue::isBoolean() const { return Detail::IsTrueText(text_) || Detail::IsFalseText(text_); }

// Zero stands both for a real 0 and for text that does not parse; isLong tells them apart.
std::int64_t ConfigValue::longValue() const {
    std::int64_t v = 0;
    return Detail::ParseLong(text_, v) ? v : 0;
}
bool ConfigValue::isLong() const {
    std::int64_t v = 0;
    return Detail::ParseLong(text_, v);
}

double ConfigValue::doubleValue() const {
    double v = 0;
    return Detail::ParseDouble(text_, v) ? v : 0.0;
}
bool ConfigValue::isDouble() const {
    double v = 0;
    return Detail::ParseDouble(text_, v);
}

void RemoteConfig::SetDefaults(const std::map<std::string, Default>& defaults) {
    ConfigState& s = S();
    std::lock_guard lock(s.mutex);
    s.defaults = defaults;
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> onDone) {
    {
        ConfigState& s = S();
        std::lock_guard lock(s.mutex);
        // With an expiration of 3600, a success 600 seconds ago answers at once without reading
        // the file. Zero or less skips this test, and so does a failed last fetch, however recent
        // the success before it.
        if (cacheExpirationSeconds > 0 && s.info.lastFetchStatus == LastFetchStatus::Success &&
            WallSeconds() - s.info.fetchTime < cacheExpirationSeconds) {
            if (onDone) ServiceScheduler::Deliver([onDone] { onDone(TaskStatus::Completed); });
            return;
        }
    }
    // Delay and file name are copied at the time of the call; the data folder, reachability and
    // defaults are read when the delay is over.
    const auto settings = Detail::WithServiceSettings([](const ServiceSettings& st) { return st.remoteConfig; });
    ServiceScheduler::Instance().After(settings.fetchDelay, [fileName = settings.fileName, cb = std::move(onDone)] {
        // On the main thread: the data folder and reachability are read here, the file on a worker.
        const std::filesystem::path path = std::filesystem::path(Application::persistentDataPath()) / fileName;
        if (Application::internetReachability() == NetworkReachability::NotReachable) {
            FetchResult r;
            r.error = "Remote config: the device is not reachable; the fetch failed and the values stay as they were";
            ConfigState& s = S();
            {
                std::lock_guard lock(s.mutex);
                // This path sets the status itself instead of going through FinishFetch, and logs
                // a warning rather than an error.
                s.info.lastFetchStatus = LastFetchStatus::Failure;
                s.info.lastFetchFailureReason = FetchFailureReason::Error;
            }
            Log::Warning("{}", r.error);
            if (cb) ServiceScheduler::Deliver([cb] { cb(TaskStatus::Faulted); });
            return;
        }
        std::map<std::string, Default> defaults;
        {
            ConfigState& s = S();
            std::lock_guard lock(s.mutex);
            // Copied under the lock so the worker needs no lock. Defaults set during the delay
            // count for this fetch; those set while the worker reads do not.
            defaults = s.defaults;
        }
        // Both closures own the result: the worker fills it, then the completion reads it.
        auto result = std::make_shared<FetchResult>();
        BackgroundTask::Run([result, path, defaults = std::move(defaults)] { *result = ReadConfigFile(path, defaults); },
                            [result, path, cb](const TaskOutcome& outcome) {
                                // The task itself failed, so the result may be half written.
                                // Clearing ok sends FinishFetch down its failure path.
                                if (!outcome.succeeded) {
                                    result->ok = false;
                                    result->error = "Remote config: reading " + path.string() + " failed (" +
                                                    outcome.error + "); the values stay as they were";
                                }
                                FinishFetch(*result, path, cb);
                            });
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> onDone) {
    bool changed = false;
    {
        ConfigState& s = S();
        std::lock_guard lock(s.mutex);
        if (s.hasFetched) {
            // Compared before the move. Active {a: 1} against fetched {a: 1} gives false, against
            // an empty set true. With nothing waiting, the answer is false as well.
            changed = s.active != s.fetched;
            s.active = std::move(s.fetched);
            // A moved-from map has unspecified contents, so it is emptied explicitly.
            s.fetched.clear();
            s.hasFetched = false;
        }
    }
    if (onDone) ServiceScheduler::Deliver([onDone, changed] { onDone(changed); });
}

void RemoteConfig::FetchAndActivateAsync(std::function<void(bool)> onDone) {
    bool fresh = false;
    {
        ConfigState& s = S();
        std::lock_guard lock(s.mutex);
        // A waiting set is not enough: if a later fetch failed, the status is Failure and a new
        // fetch is made first.
        fresh = s.hasFetched && s.info.lastFetchStatus == LastFetchStatus::Success;
    }
    // What was just fetched is activated at once; otherwise fetch first.
    if (fresh) {
        ActivateAsync(std::move(onDone));
        return;
    }
    // Zero skips the cache test, so the file is read again. On failure the active values stay and
    // the callback gets false.
    FetchAsync(0, [cb = std::move(onDone)](TaskStatus status) {
        if (status == TaskStatus::Completed) {
            ActivateAsync(cb);
        } else if (cb) {
            cb(false);
        }
    });
}

ConfigInfo RemoteConfig::info() {
    ConfigState& s = S();
    std::lock_guard lock(s.mutex);
    return s.info;
}

// Looks in active first, then in the defaults. The text is copied into the result while the lock
// is held, so the caller's value is unaffected by a later activation.
ConfigValue RemoteConfig::GetValue(std::string_view key) {
    ConfigState& s = S();
    std::lock_guard lock(s.mutex);
    const std::string k(key);
    if (auto it = s.active.find(k); it != s.active.end()) return ConfigValue(it->second, ValueSource::RemoteValue);
    if (auto it = s.defaults.find(k); it != s.defaults.end()) {
        return ConfigValue(DefaultText(it->second), ValueSource::DefaultValue);
    }
    return ConfigValue({}, ValueSource::StaticValue);
}

// The fallback covers both a missing key and text that is no boolean. The stored type does not
// matter: a whole-number default of 1 becomes "1" and reads as true.
bool RemoteConfig::GetBool(std::string_view key, bool fallback) {
    const ConfigValue v = GetValue(key);
    return v.source() != ValueSource::StaticValue && v.isBoolean() ? v.booleanValue() : fallback;
}

std::int64_t RemoteConfig::GetLong(std::string_view key, std::int64_t fallback) {
    const ConfigValue v = GetValue(key);
    return v.source() != ValueSource::StaticValue && v.isLong() ? v.longValue() : fallback;
}

double RemoteConfig::GetDouble(std::string_view key, double fallback) {
    const ConfigValue v = GetValue(key);
    return v.source() != ValueSource::StaticValue && v.isDouble() ? v.doubleValue() : fallback;
}

// There is no type test here: any active or default value is returned as its text, so a boolean
// default of true gives "true".
std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) {
    const ConfigValue v = GetValue(key);
    return v.source() != ValueSource::StaticValue ? v.stringValue() : std::string(fallback);
}

std::vector<std::string> RemoteConfig::keys() {
    ConfigState& s = S();
    std::lock_guard lock(s.mutex);
    // The set merges keys found in both layers and sorts them: active {b, a} with defaults {b, c}
    // gives a, b, c.
    std::set<std::string> all;
    for (const auto& [k, v] : s.active) all.insert(k);
    for (const auto& [k, v] : s.defaults) all.insert(k);
    return {all.begin(), all.end()};
}

}  // namespace Engine
