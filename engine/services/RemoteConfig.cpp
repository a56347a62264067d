#include "engine/services/RemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/jobs/BackgroundTask.h"
#include "engine/services/internal/ServiceScheduler.h"
#include "engine/services/internal/ServiceState.h"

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

struct ConfigState {
    std::mutex mutex;
    std::map<std::string, RemoteConfig::Default> defaults;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> fetched;
    bool hasFetched = false;  // fetched values not yet activated
    ConfigInfo info;
};

ConfigState& S() {
    static ConfigState s;
    return s;
}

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

double WallSeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsTrueText(std::string_view t) {
    const auto l = Lower(t);
    return l == "true" || l == "1" || l == "yes" || l == "y" || l == "on" || l == "t";
}
bool IsFalseText(std::string_view t) {
    const auto l = Lower(t);
    return l == "false" || l == "0" || l == "no" || l == "n" || l == "off" || l == "f";
}

bool ParseLong(const std::string& t, std::int64_t& out) {
    if (t.empty()) return false;
    const char* begin = t.data();
    if (*begin == '+') ++begin;
    const auto r = std::from_chars(begin, t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool ParseDouble(const std::string& t, double& out) {
    if (t.empty() || std::isspace(static_cast<unsigned char>(t.front()))) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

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

const char* Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "text";
        case Json::value_t::number_float: return "a fractional number";
        default: return "a whole number";
    }
}

// The text form a file value is kept in, or what is wrong with it.
std::string ValueText(const Json& j, const RemoteConfig::Default* def, std::string& problem) {
    if (j.is_object() || j.is_array() || j.is_null()) {
        problem = fmt::format("should be a boolean, number or text, found {}", Describe(j));
        return {};
    }
    std::string text;
    if (j.is_boolean()) {
        text = j.get<bool>() ? "true" : "false";
    } else if (j.is_string()) {
        text = j.get<std::string>();
    } else if (j.is_number_float()) {
        text = fmt::format("{}", j.get<double>());
    } else if (j.is_number_unsigned()) {
        text = fmt::format("{}", j.get<std::uint64_t>());
    } else {
        text = fmt::format("{}", j.get<std::int64_t>());
    }
    if (!def) return text;
    std::int64_t l = 0;
    double d = 0;
    if (std::holds_alternative<bool>(*def)) {
        if (!(j.is_boolean() || (j.is_string() && (IsTrueText(text) || IsFalseText(text))))) {
            problem = fmt::format("should be a boolean like its default, found {}", Describe(j));
        }
    } else if (std::holds_alternative<std::int64_t>(*def)) {
        if (!((j.is_number_integer() || j.is_string()) && ParseLong(text, l))) {
            problem = fmt::format("should be a whole number like its default, found {}", Describe(j));
        }
    } else if (std::holds_alternative<double>(*def)) {
        if (!((j.is_number() || j.is_string()) && ParseDouble(text, d))) {
            problem = fmt::format("should be a number like its default, found {}", Describe(j));
        }
    }
    return text;
}

struct FetchResult {
    bool ok = false;
    bool missing = false;
    std::map<std::string, std::string> values;
    std::string error;
};

FetchResult ReadConfigFile(const std::filesystem::path& path, const std::map<std::string, RemoteConfig::Default>& defaults) {
    FetchResult r;
    const std::string where = "Remote config: " + path.string();
    const std::string tail = "; the fetch failed and the values stay as they were";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        r.ok = true;
        r.missing = true;
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, ec)) {
        r.error = where + " cannot be read (" + std::strerror(errno) + ")" + tail;
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Json root;
    try {
        root = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        if (auto p = what.find("] "); p != std::string::npos) what.erase(0, p + 2);
        r.error = where + " is not valid JSON (" + what + ")" + tail;
        return r;
    }
    if (!root.is_object()) {
        r.error = where + " should hold a JSON object of keys and values, found " + Describe(root) + tail;
        return r;
    }
    std::vector<std::string> problems;
    for (const auto& [key, value] : root.items()) {
        auto def = defaults.find(key);
        std::string problem;
        std::string v = ValueText(value, def == defaults.end() ? nullptr : &def->second, problem);
        if (!problem.empty()) {
            problems.push_back("\"" + key + "\" " + problem);
            continue;
        }
        r.values[key] = std::move(v);
    }
    if (!problems.empty()) {
        std::string joined;
        for (const auto& p : problems) joined += (joined.empty() ? "" : "; ") + p;
        r.error = where + ": " + joined + tail;
        r.values.clear();
        return r;
    }
    r.ok = true;
    return r;
}

void FinishFetch(const FetchResult& r, const std::filesystem::path& path, const std::function<void(TaskStatus)>& cb) {
    ConfigState& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (r.ok) {
            s.fetched = r.values;
            s.hasFetched = true;
            s.info.lastFetchStatus = LastFetchStatus::Success;
            s.info.lastFetchFailureReason = FetchFailureReason::Invalid;
            s.info.fetchTime = WallSeconds();
        } else {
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
    if (cb) cb(r.ok ? TaskStatus::Completed : TaskStatus::Faulted);
}

}  // namespace

bool ConfigValue::booleanValue() const { return IsTrueText(text_); }
bool ConfigValue::isBoolean() const { return IsTrueText(text_) || IsFalseText(text_); }

std::int64_t ConfigValue::longValue() const {
    std::int64_t v = 0;
    return ParseLong(text_, v) ? v : 0;
}
bool ConfigValue::isLong() const {
    std::int64_t v = 0;
    return ParseLong(text_, v);
}

double ConfigValue::doubleValue() const {
    double v = 0;
    return ParseDouble(text_, v) ? v : 0.0;
}
bool ConfigValue::isDouble() const {
    double v = 0;
    return ParseDouble(text_, v);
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
        if (cacheExpirationSeconds > 0 && s.info.lastFetchStatus == LastFetchStatus::Success &&
            WallSeconds() - s.info.fetchTime < cacheExpirationSeconds) {
            if (onDone) ServiceScheduler::Deliver([onDone] { onDone(TaskStatus::Completed); });
            return;
        }
    }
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
            defaults = s.defaults;
        }
        auto result = std::make_shared<FetchResult>();
        BackgroundTask::Run([result, path, defaults = std::move(defaults)] { *result = ReadConfigFile(path, defaults); },
                            [result, path, cb](const TaskOutcome& outcome) {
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
            changed = s.active != s.fetched;
            s.active = std::move(s.fetched);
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
        fresh = s.hasFetched && s.info.lastFetchStatus == LastFetchStatus::Success;
    }
    // What was just fetched is activated at once; otherwise fetch first.
    if (fresh) {
        ActivateAsync(std::move(onDone));
        return;
    }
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

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) {
    const ConfigValue v = GetValue(key);
    return v.source() != ValueSource::StaticValue ? v.stringValue() : std::string(fallback);
}

std::vector<std::string> RemoteConfig::keys() {
    ConfigState& s = S();
    std::lock_guard lock(s.mutex);
    std::set<std::string> all;
    for (const auto& [k, v] : s.active) all.insert(k);
    for (const auto& [k, v] : s.defaults) all.insert(k);
    return {all.begin(), all.end()};
}

}  // namespace Engine
