#include "engine/services/detail/RemoteConfigFile.h"

#include "engine/services/detail/SettingsJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Engine::Detail {
namespace {

using Json = nlohmann::json;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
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

}  // namespace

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

std::string ReadRemoteConfigText(std::string_view text, const std::map<std::string, RemoteConfig::Default>& defaults,
                                 std::map<std::string, std::string>& values) {
    Json root;
    std::vector<OutOfRangeNumber> outOfRange;
    try {
        root = ParseSettingsJson<Json>(text, outOfRange);
    } catch (const Json::exception& e) {
        return " is not valid JSON (" + ParseErrorText(e.what()) + ")";
    }
    if (!root.is_object()) {
        return std::string(" should hold a JSON object of keys and values, found ") + Describe(root);
    }
    std::vector<std::string> problems;
    for (const auto& [key, value] : root.items()) {
        if (const auto* big = FindOutOfRange(outOfRange, key)) {
            problems.push_back("\"" + key + "\" holds a number out of range (" + big->text + ")");
            continue;
        }
        auto def = defaults.find(key);
        std::string problem;
        std::string v = ValueText(value, def == defaults.end() ? nullptr : &def->second, problem);
        if (!problem.empty()) {
            problems.push_back("\"" + key + "\" " + problem);
            continue;
        }
        values[key] = std::move(v);
    }
    std::string joined;
    for (const auto& p : problems) joined += (joined.empty() ? ": " : "; ") + p;
    return joined;
}

}  // namespace Engine::Detail
