#pragma once
// JSON text of the settings files (services.json, the remote-config file), read so that a number too large for
// a double spoils only its own key: the JSON library refuses the whole text for one such number.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Detail {

struct OutOfRangeNumber {
    std::string path;  // the object keys down to it, joined by "." ("ads.fillRate"); lists add nothing
    std::string text;  // as written (cut to 40 characters)
};

// Parses `text`; numbers beyond the range of a double read as null and are listed in `outOfRange`, in text
// order. Throws nlohmann's parse_error for text that is not JSON.
template <typename Json>
Json ParseSettingsJson(std::string_view text, std::vector<OutOfRangeNumber>& outOfRange);

// The first entry of `outOfRange` at `path` or inside it, or nullptr.
const OutOfRangeNumber* FindOutOfRange(const std::vector<OutOfRangeNumber>& outOfRange, std::string_view path);

// What a parse error says, without the library's "[json.exception...] " prefix.
std::string ParseErrorText(const char* what);

}  // namespace Engine::Detail
