/*
 * Turns JSON text and command-line assignments into a ServiceSettings and back into JSON, driven
 * by one table of keys. Fields() pairs a dotted path with a reader, which checks and stores a
 * value, and a writer, which returns it. Load hands the file's text to FromText, which parses it
 * and has Walk match the nested objects against the table, on a copy of the base. ApplyOverrides
 * uses the same table and checks but changes the object it is called on. A refused value leaves
 * its setting as it was and is gathered for one log line.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/services/detail/SettingsJson.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// One settable key: how to read it from JSON (answering what was wrong, or nothing) and how to write it.
struct Field {
    const char* path;
    bool textual;  // an override's value is taken as plain text
    // An empty answer means the value was stored. With an error the setting must be left
    // untouched, because Walk and ApplyOverrides carry on with the same object.
    std::function<std::string(ServiceSettings&, const Json&)> read;
    std::function<Json(const ServiceSettings&)> write;
};

std::string ReadBool(const Json& j, bool& out) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return {};
}

// Both ends of the range are allowed. `out` is written last, so a refused value leaves the old one
// standing: for a range of 0 to 1, 1 is stored and 1.5 gives the error text.
std::string ReadNumber(const Json& j, double& out, double min, double max, const char* what) {
    if (!j.is_number()) return std::string("expected ") + what;
    const double v = j.get<double>();
    if (!std::isfinite(v) || v < min || v > max) return std::string("expected ") + what;
    out = v;
    return {};
}
std::string ReadSeconds(const Json& j, double& out) {
    return ReadNumber(j, out, 0.0, 86400.0, "seconds from 0 to 86400");
}
std::string ReadFraction(const Json& j, double& out) { return ReadNumber(j, out, 0.0, 1.0, "a number from 0 to 1"); }
std::string ReadFinite(const Json& j, double& out) {
    return ReadNumber(j, out, -1e300, 1e300, "a number");
}
std::string ReadFloat(const Json& j, float& out, float min, float max, const char* what) {
    double v = 0;
    if (auto e = ReadNumber(j, v, min, max, what); !e.empty()) return e;
    out = static_cast<float>(v);
    return {};
}

// Both limits are included and must fit T, since the casts below check nothing themselves. A
// number written with a fraction, such as 3.0, is floating point to the JSON library and is
// refused.
template <typename T>
std::string ReadInteger(const Json& j, T& out, long long min, long long max, const char* what) {
    if (!j.is_number_integer()) return std::string("expected ") + what;
    // The parser keeps non-negative integers as unsigned, so they are compared that way: read as
    // long long, 18446744073709551615 would turn into -1. A negative min is left out of the
    // comparison because the cast would make it huge.
    if (j.is_number_unsigned()) {
        const auto v = j.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(max) || (min > 0 && v < static_cast<unsigned long long>(min))) {
            return std::string("expected ") + what;
        }
        out = static_cast<T>(v);
        return {};
    }
    const auto v = j.get<long long>();
    if (v < min || v > max) return std::string("expected ") + what;
    out = static_cast<T>(v);
    return {};
}

std::string ReadString(const Json& j, std::string& out) {
    if (!j.is_string()) return "expected text";
    out = j.get<std::string>();
    return {};
}

// A name inside the data folder, never a path: outside input must not choose where files go.
std::string ReadFileName(const Json& j, std::string& out) {
    if (!j.is_string()) return "expected a file name";
    const auto v = j.get<std::string>();
    if (v.empty() || v == "." || v == "..") return "expected a file name";
    // Testing unsigned bytes keeps the non-ASCII bytes of UTF-8 names (0x80 and up) from counting
    // as negative and so as below 0x20. "stats.jsonl" passes, "logs/stats.jsonl" does not.
    for (unsigned char c : v) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return "expected a plain file name, no folders";
    }
    out = v;
    return {};
}

std::string ReadAnswer(const Json& j, std::string& out) {
    if (!j.is_string() || (j.get<std::string>() != "consent" && j.get<std::string>() != "decline")) {
        return "expected \"consent\" or \"decline\"";
    }
    out = j.get<std::string>();
    return {};
}

// Replaces the list instead of adding to it, so [] clears the one from the base. Entries are
// gathered in v first because a wrong one can come late: ["a", 5] is refused with `out` still
// whole. ReadStringMap and ReadAdapters work the same way.
std::string ReadStringList(const Json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return "expected a list of texts";
    std::vector<std::string> v;
    for (const auto& e : j) {
        if (!e.is_string()) return "expected a list of texts";
        v.push_back(e.get<std::string>());
    }
    out = std::move(v);
    return {};
}

std::string ReadStringMap(const Json& j, std::map<std::string, std::string>& out) {
    if (!j.is_object()) return "expected an object of texts";
    std::map<std::string, std::string> v;
    for (const auto& [k, e] : j.items()) {
        if (!e.is_string()) return "expected an object of texts";
        v[k] = e.get<std::string>();
    }
    out = std::move(v);
    return {};
}

std::string ReadAdapters(const Json& j, std::vector<AdapterSetting>& out) {
    const char* what = "expected a list of {\"name\": text, \"ready\": true or false}";
    if (!j.is_array()) return what;
    std::vector<AdapterSetting> v;
    for (const auto& e : j) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
            return what;
        }
        // A left-out "ready" counts as true: [{"name":"A"}] gives one adapter A that is ready.
        // Repeated names stay separate entries.
        AdapterSetting a{e["name"].get<std::string>(), true};
        if (e.contains("ready")) {
            if (!e["ready"].is_boolean()) return what;
            a.ready = e["ready"].get<bool>();
        }
        v.push_back(std::move(a));
    }
    out = std::move(v);
    return {};
}

Json WriteAdapters(const std::vector<AdapterSetting>& adapters) {
    // Starting from an array writes an empty list as [], which ReadAdapters accepts; a default
    // Json would be null, which it refuses.
    Json a = Json::array();
    for (const auto& e : adapters) a.push_back(Json{{"name", e.name}, {"ready", e.ready}});
    return a;
}

// Builds one table row. The last argument becomes the body of the reading lambda, so it must use
// that lambda's parameter names s and j. The member is named twice, for writing and inside the
// reader call; the two must agree, or ToJsonText would show another setting than the key changes.
#define SETTING(path, member, textual, ...)                                                              \
    Field {                                                                                              \
        path, textual, [](ServiceSettings& s, const Json& j) { return __VA_ARGS__; },                    \
            [](const ServiceSettings& s) { return Json(s.member); }                                      \
    }

constexpr long long kIntMax = std::numeric_limits<int>::max();

// A new setting needs a row here as well as its member, or its key is reported as unknown and is
// not written out. The table is built on the first call and stays unchanged, so pointers from
// FindField remain valid. Row order is also the order of Keys() and of the JSON output.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        SETTING("ads.appId", ads.appId, true, ReadString(j, s.ads.appId)),
        SETTING("ads.unitIds", ads.unitIds, false, ReadStringMap(j, s.ads.unitIds)),
        SETTING("ads.testDeviceIds", ads.testDeviceIds, false, ReadStringList(j, s.ads.testDeviceIds)),
        SETTING("ads.testMode", ads.testMode, false, ReadBool(j, s.ads.testMode)),
        SETTING("ads.fillRate", ads.fillRate, false, ReadFraction(j, s.ads.fillRate)),
        SETTING("ads.initDelay", ads.initDelay, false, ReadSeconds(j, s.ads.initDelay)),
        SETTING("ads.loadDelay", ads.loadDelay, false, ReadSeconds(j, s.ads.loadDelay)),
        SETTING("ads.rewardedSeconds", ads.rewardedSeconds, false, ReadSeconds(j, s.ads.rewardedSeconds)),
        SETTING("ads.rewardAmount", ads.rewardAmount, false, ReadFinite(j, s.ads.rewardAmount)),
        SETTING("ads.rewardType", ads.rewardType, true, ReadString(j, s.ads.rewardType)),
        SETTING("ads.impressionValueMicros", ads.impressionValueMicros, false,
                ReadInteger(j, s.ads.impressionValueMicros, 0, std::numeric_limits<long long>::max(),
                            "a whole number of micro-units, 0 or more")),
        SETTING("ads.currencyCode", ads.currencyCode, true, ReadString(j, s.ads.currencyCode)),
        SETTING("ads.seed", ads.seed, false,
                ReadInteger(j, s.ads.seed, 0, std::numeric_limits<std::uint32_t>::max(),
                            "a whole number from 0 to 4294967295")),
        Field{"ads.adapters", false, [](ServiceSettings& s, const Json& j) { return ReadAdapters(j, s.ads.adapters); },
              [](const ServiceSettings& s) { return WriteAdapters(s.ads.adapters); }},

        SETTING("consent.required", consent.required, false, ReadBool(j, s.consent.required)),
        SETTING("consent.updateDelay", consent.updateDelay, false, ReadSeconds(j, s.consent.updateDelay)),
        SETTING("consent.formLoadDelay", consent.formLoadDelay, false, ReadSeconds(j, s.consent.formLoadDelay)),
        SETTING("consent.updateFails", consent.updateFails, false, ReadBool(j, s.consent.updateFails)),
        SETTING("consent.headlessAnswer", consent.headlessAnswer, true, ReadAnswer(j, s.consent.headlessAnswer)),

        SETTING("analytics.enabled", analytics.enabled, false, ReadBool(j, s.analytics.enabled)),
        SETTING("analytics.available", analytics.available, false, ReadBool(j, s.analytics.available)),
        SETTING("analytics.checkDelay", analytics.checkDelay, false, ReadSeconds(j, s.analytics.checkDelay)),
        SETTING("analytics.fileName", analytics.fileName, true, ReadFileName(j, s.analytics.fileName)),
        SETTING("analytics.maxFileBytes", analytics.maxFileBytes, false,
                ReadInteger(j, s.analytics.maxFileBytes, 256, std::numeric_limits<long long>::max(),
                            "a whole number of bytes, 256 or more")),
        SETTING("analytics.keepFiles", analytics.keepFiles, false,
                ReadInteger(j, s.analytics.keepFiles, 0, 100, "a whole number from 0 to 100")),

        SETTING("remoteConfig.fileName", remoteConfig.fileName, true, ReadFileName(j, s.remoteConfig.fileName)),
        SETTING("remoteConfig.fetchDelay", remoteConfig.fetchDelay, false, ReadSeconds(j, s.remoteConfig.fetchDelay)),

        SETTING("device.systemMemoryMB", device.systemMemoryMB, false,
                ReadInteger(j, s.device.systemMemoryMB, 0, kIntMax, "megabytes, 0 (measured) or more")),
        SETTING("device.processorCount", device.processorCount, false,
                ReadInteger(j, s.device.processorCount, 0, 4096, "a whole number from 0 (measured) to 4096")),
        SETTING("device.processorType", device.processorType, true, ReadString(j, s.device.processorType)),
        SETTING("device.graphicsDeviceName", device.graphicsDeviceName, true,
                ReadString(j, s.device.graphicsDeviceName)),
        SETTING("device.graphicsDeviceVendor", device.graphicsDeviceVendor, true,
                ReadString(j, s.device.graphicsDeviceVendor)),
        SETTING("device.graphicsMemoryMB", device.graphicsMemoryMB, false,
                ReadInteger(j, s.device.graphicsMemoryMB, 0, kIntMax, "megabytes, 0 (unknown) or more")),
        SETTING("device.maxTextureSize", device.maxTextureSize, false,
                ReadInteger(j, s.device.maxTextureSize, 0, 1 << 20, "pixels, 0 (default) or more")),
        SETTING("device.deviceId", device.deviceId, true, ReadString(j, s.device.deviceId)),
        SETTING("device.deviceModel", device.deviceModel, true, ReadString(j, s.device.deviceModel)),
        SETTING("device.screenDpi", device.screenDpi, false,
                ReadFloat(j, s.device.screenDpi, 0.0f, 10000.0f, "dots per inch, 0 (leave) to 10000")),
        SETTING("device.supportsImageEffects", device.supportsImageEffects, false,
                ReadBool(j, s.device.supportsImageEffects)),

        SETTING("network.reachable", network.reachable, false, ReadBool(j, s.network.reachable)),
        SETTING("network.carrierData", network.carrierData, false, ReadBool(j, s.network.carrierData)),

        SETTING("panels.headlessCloseSeconds", panels.headlessCloseSeconds, false,
                ReadSeconds(j, s.panels.headlessCloseSeconds)),

        SETTING("openUrl.launchBrowser", openUrl.launchBrowser, false, ReadBool(j, s.openUrl.launchBrowser)),
    };
    return fields;
}

#undef SETTING

const Field* FindField(std::string_view path) {
    for (const auto& f : Fields()) {
        if (path == f.path) return &f;
    }
    return nullptr;
}

// True when some key starts with `path` followed by a dot. "ads" fits "ads.appId", which has its
// dot at index 3; "ad" does not, as index 2 holds an s. The size test comes first to keep that
// index inside p.
bool IsSection(std::string_view path) {
    for (const auto& f : Fields()) {
        const std::string_view p = f.path;
        if (p.size() > path.size() && p.substr(0, path.size()) == path && p[path.size()] == '.') return true;
    }
    return false;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) {
        if (!out.empty()) out += ", ";
        out += i;
    }
    return out;
}

void Walk(const Json& object, const std::string& prefix, ServiceSettings& s, std::vector<std::string>& errors,
          std::vector<std::string>& unknown, const std::vector<Detail::OutOfRangeNumber>& outOfRange) {
    for (const auto& [key, value] : object.items()) {
        // The top level has an empty prefix and adds no dot. A top-level key that itself contains
        // the dot, such as "ads.fillRate", forms the same path as the nested form and is read like
        // it.
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        // Keys are tried before sections, so an object that is itself a value, like ads.unitIds,
        // goes to its reader and is not walked.
        if (const Field* f = FindField(path)) {
            if (const auto* big = Detail::FindOutOfRange(outOfRange, path)) {
                errors.push_back(path + " (the number " + big->text + " is out of range)");
            } else if (auto e = f->read(s, value); !e.empty()) {
                errors.push_back(path + " (" + e + ")");
            }
        } else if (IsSection(path)) {
            if (value.is_object()) {
                Walk(value, path, s, errors, unknown, outOfRange);
            } else {
                errors.push_back(path + " (expected an object)");
            }
        } else {
            // An unknown object is listed once under its own path; its contents are not visited.
            unknown.push_back(path);
        }
    }
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file, const ServiceSettings& base) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        Log::Info("Services: no settings file {}; using the defaults", file.string());
        return base;
    }
    // On Linux a folder can be opened for reading and fails only when read, so it is told apart
    // before the stream is opened.
    if (std::filesystem::is_directory(status)) {
        Log::Error("Services: cannot read settings file {} (it is a folder); using the defaults", file.string());
        return base;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Services: cannot read settings file {} ({}); using the defaults", file.string(),
                   std::strerror(errno));
        return base;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Services: cannot read settings file {} (read error); using the defaults", file.string());
        return base;
    }
    return FromText(text.str(), file.string(), base);
}

ServiceSettings ServiceSettings::FromText(std::string_view text, const std::string& source, const ServiceSettings& base) {
    Json root;
    std::vector<Detail::OutOfRangeNumber> outOfRange;
    try {
        root = Detail::ParseSettingsJson<Json>(text, outOfRange);
    } catch (const Json::exception& e) {
        Log::Error("Services: settings file {} is not valid JSON ({}); using the defaults", source,
                   Detail::ParseErrorText(e.what()));
        return base;
    }
    if (!root.is_object()) {
        Log::Error("Services: settings file {} does not hold a JSON object; using the defaults", source);
        return base;
    }

    // Walk writes into this copy, so a setting that the file leaves out or gets wrong keeps its
    // value from base.
    ServiceSettings s = base;
    std::vector<std::string> errors, unknown;
    Walk(root, "", s, errors, unknown, outOfRange);
    if (!errors.empty()) {
        Log::Error("Services: settings file {}: ignored {}; these keep their defaults", source, Join(errors));
    }
    if (!unknown.empty()) {
        Log::Warning("Services: settings file {}: unknown keys {}", source, Join(unknown));
    }
    Log::Info("Services: settings read from {}", source);
    return s;
}

// With a repeated key the last accepted assignment wins. Given ads.fillRate=0, ads.fillRate=2 and
// ads.seed, the first is stored, the second is out of range and the third has no equals sign, so
// the result is 1 and fillRate stays 0.
int ServiceSettings::ApplyOverrides(const std::vector<std::string>& assignments) {
    std::vector<std::string> errors;
    int applied = 0;
    for (const auto& a : assignments) {
        // Splitting at the first equals sign lets the value hold more of them: ads.appId=a=b sets
        // a=b. Nothing is trimmed, so a space before the sign makes the key unknown.
        const auto eq = a.find('=');
        if (eq == std::string::npos) {
            errors.push_back("\"" + a + "\" (expected key=value)");
            continue;
        }
        const std::string key = a.substr(0, eq);
        const std::string text = a.substr(eq + 1);
        const Field* f = FindField(key);
        if (!f) {
            errors.push_back(key + " (unknown key)");
            continue;
        }
        // Text is wrapped as it stands, so ads.appId=123 is the text 123; parsed as JSON it would
        // be a number, which ReadString refuses. A row whose reader wants text must therefore be
        // marked textual. For the others, the false argument makes parse return a discarded value
        // instead of throwing, as for ads.fillRate=abc.
        Json value = f->textual ? Json(text) : Json::parse(text, nullptr, false);
        if (value.is_discarded()) {
            errors.push_back(key + " (\"" + text + "\" is not a value)");
            continue;
        }
        if (auto e = f->read(*this, value); !e.empty()) {
            errors.push_back(key + " (" + e + ")");
            continue;
        }
        ++applied;
    }
    if (!errors.empty()) Log::Error("Services: ignored settings from the command line: {}", Join(errors));
    return applied;
}

std::string ServiceSettings::ToJsonText() const {
    Json root = Json::object();
    for (const auto& f : Fields()) {
        const std::string path = f.path;
        const auto dot = path.find('.');
        // operator[] creates the section object at its first key and finds it again for later
        // ones. For "ads.fillRate" the dot is at 3, giving root["ads"]["fillRate"]; ordered_json
        // keeps the order of insertion.
        root[path.substr(0, dot)][path.substr(dot + 1)] = f.write(*this);
    }
    return root.dump(2);
}

std::vector<std::string> ServiceSettings::Keys() {
    std::vector<std::string> keys;
    for (const auto& f : Fields()) keys.emplace_back(f.path);
    return keys;
}

}  // namespace Engine
