#pragma once
// RemoteConfig: values the publisher can change without a new build. The stand-in's "server" is a local
// JSON file in the data folder (remoteConfig.fileName): an object of key -> boolean, number or text.
//
//     RemoteConfig::FetchAsync(0, [](TaskStatus s) {             // on the main thread, a later frame
//         if (RemoteConfig::info().lastFetchStatus == LastFetchStatus::Success) RemoteConfig::ActivateAsync();
//     });
//     bool off = RemoteConfig::GetValue("DisableAllADS").booleanValue();
//
// Values have three layers: active (fetched, then activated), else the defaults the game set, else the
// static value (empty text, false, 0). A fetch reads the file on a worker after remoteConfig.fetchDelay and
// keeps what it read for ActivateAsync. A file that is not a JSON object, or that holds a value of a wrong
// type (an object, a list or null; or a value that does not fit the type of the default of its key), fails
// the whole fetch: active values and defaults stay, one error line names the file and every bad key. No file
// means the server has nothing: the fetch succeeds with no values. While the device is not reachable a fetch
// fails. A fetch whose cache expiration has not run out since the last successful one answers from that one.
// Activation applies the fetched values at once; its callback comes on the main thread.
// Any thread may call.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& stringValue() const { return text_; }
    // "true", "t", "1", "yes", "y", "on" (any case) are true; anything else is false.
    bool booleanValue() const;
    // A whole number in the text; 0 when it holds none (or a number out of range).
    std::int64_t longValue() const;
    // 0 when the text is no number.
    double doubleValue() const;
    ValueSource source() const { return source_; }

    // The text reads as a boolean ("true"/"false", "1"/"0", "yes"/"no", ...), a whole number, a number.
    bool isBoolean() const;
    bool isLong() const;
    bool isDouble() const;

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
enum class TaskStatus { Completed = 0, Faulted = 1, Canceled = 2 };

struct ConfigInfo {
    // Pending until the first fetch of the run ends.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Seconds since 1970 (UTC) of the last successful fetch; 0 before one.
    double fetchTime = 0.0;
    double throttledEndTime = 0.0;
};

class RemoteConfig {
public:
    using Default = std::variant<bool, std::int64_t, double, std::string>;

    // Replaces the defaults. Their types are what file values of the same keys must fit.
    static void SetDefaults(const std::map<std::string, Default>& defaults);

    static void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> onDone = {});
    // Makes the fetched values active; the callback says whether anything new was activated.
    static void ActivateAsync(std::function<void(bool)> onDone = {});
    static void FetchAndActivateAsync(std::function<void(bool)> onDone = {});

    static ConfigInfo info();
    static ConfigValue GetValue(std::string_view key);
    // Typed reads: `fallback` when the key has no value that reads as the type.
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0.0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    // Keys with an active or default value, sorted.
    static std::vector<std::string> keys();
};

}  // namespace Engine
