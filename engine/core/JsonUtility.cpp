/*
 * Does the type-independent work of reading and writing JSON: parsing and dumping text, converting
 * numbers with range checks, and building the paths that errors name. The Read and Write templates
 * call in here for single values, and Read passes down a path such as items[2].x, extended by
 * Member and Element at each level. Parse turns the library's exceptions into JsonError, the type
 * the readers raise as well.
 */
#include "engine/core/JsonUtility.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine::Detail {

namespace {

const char* KindName(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a fractional number";
        default: return "a number";
    }
}

std::string Where(const std::string& path) { return path.empty() ? "the top level" : "\"" + path + "\""; }

}  // namespace

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1 and points at the character that did not fit.
        const std::size_t at = e.byte == 0 ? 0 : std::min<std::size_t>(e.byte - 1, text.size());
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string reason = e.what();
        // The library's message opens with its own error id and position, ending at the first
        // colon and space. That part is dropped because the position is given here already.
        if (const auto colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        throw JsonError(fmt::format("malformed JSON at line {}, column {} (byte {}): {}", line, column, at + 1, reason));
    } catch (const Json::exception& e) {
        // A number too large for a double ("1e999") is out of range rather than a syntax error.
        throw JsonError(fmt::format("malformed JSON: {}", e.what()));
    }
}

std::string Dump(const Json& json, bool prettyPrint) {
    // Text from outside may carry broken UTF-8 in its strings; write it back rather than fail.
    return json.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

Json WriteFloat(float value) {
    // JSON has no NaN or infinity, so both are written as null, and ReadReal turns null into NaN:
    // an infinity comes back as NaN.
    if (!std::isfinite(value)) return Json(nullptr);
    // The shortest text that reads back as the same float ("0.1", not 0.10000000149011612).
    char buffer[32];
    // to_chars writes no terminator but strtod needs one; the shortest form of a float takes about
    // 15 characters at most, which leaves room for it.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    *end = '\0';
    return Json(std::strtod(buffer, nullptr));
}

// Callers rely on this never returning: they go on to use the value without another check.
void Mismatch(const std::string& path, const char* expected, const Json& found) {
    throw JsonError(fmt::format("JSON value at {}: expected {}, found {}", Where(path), expected, KindName(found)));
}

std::int64_t ReadInteger(const Json& json, const std::string& path, std::int64_t min, std::int64_t max) {
    std::int64_t v = 0;
    // The parser stores integers without a minus sign as unsigned. The comparison is made before
    // the cast, since a value above the signed range would turn negative; max itself must not be
    // negative.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max))
            throw JsonError(fmt::format("JSON value at {}: {} is out of range {} to {}", Where(path), u, min, max));
        v = static_cast<std::int64_t>(u);
    } else if (json.is_number_integer()) {
        v = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // Numbers written as 3.0 or 1e3 arrive as floating point and are accepted for their whole
        // value, while 2.5 is refused.
        if (d != std::trunc(d) || !(d >= static_cast<double>(min) && d <= static_cast<double>(max)))
            throw JsonError(fmt::format("JSON value at {}: {} is not an integer from {} to {}", Where(path), d, min, max));
        v = static_cast<std::int64_t>(d);
    } else {
        Mismatch(path, "an integer", json);
    }
    // The integer branches have not checked the lower bound yet: -200 for a range of -128 to 127
    // is stopped here.
    if (v < min || v > max)
        throw JsonError(fmt::format("JSON value at {}: {} is out of range {} to {}", Where(path), json.dump(), min, max));
    return v;
}

std::uint64_t ReadUnsigned(const Json& json, const std::string& path, std::uint64_t max) {
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        // A larger value falls through to the throw at the end, as do negative and fractional
        // numbers from the next branch.
        if (u <= max) return u;
    } else if (json.is_number_integer() || json.is_number_float()) {
        const double d = json.get<double>();
        if (d >= 0 && d == std::trunc(d) && d <= static_cast<double>(max)) return static_cast<std::uint64_t>(d);
    } else {
        Mismatch(path, "an integer", json);
    }
    throw JsonError(fmt::format("JSON value at {}: {} is out of range 0 to {}", Where(path), json.dump(), max));
}

double ReadReal(const Json& json, const std::string& path) {
    if (json.is_null()) return std::numeric_limits<double>::quiet_NaN();
    if (!json.is_number()) Mismatch(path, "a number", json);
    return json.get<double>();
}

float ReadFloat(const Json& json, const std::string& path) {
    const double d = ReadReal(json, path);
    // NaN, which is what null reads as, passes through. A finite value beyond the float range,
    // such as 1e39, is refused, while a tiny one such as 1e-60 simply becomes 0.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        throw JsonError(fmt::format("JSON value at {}: {} does not fit a float", Where(path), d));
    return static_cast<float>(d);
}

std::string Member(const std::string& path, const char* name) { return path.empty() ? name : path + "." + name; }

std::string Element(const std::string& path, std::size_t index) { return fmt::format("{}[{}]", path, index); }

}  // namespace Engine::Detail
