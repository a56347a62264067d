#pragma once
// The remote-config file's text (a JSON object of key -> boolean, number or text) and the text forms its
// values are kept in.
#include "engine/services/RemoteConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Engine::Detail {

// Reads the file's text into `values` (each value in its text form). Empty when it was usable; otherwise what is
// wrong, to follow the file's name (" is not valid JSON (...)", ": \"key\" should be ..."), and `values` may
// hold part of the keys. A value must fit the type of its key's default, when it has one.
std::string ReadRemoteConfigText(std::string_view text, const std::map<std::string, RemoteConfig::Default>& defaults,
                                 std::map<std::string, std::string>& values);

// "true", "t", "1", "yes", "y", "on" (any case) and the matching false words.
bool IsTrueText(std::string_view t);
bool IsFalseText(std::string_view t);
// A whole number (an optional "+"), nothing else; false when it does not fit.
bool ParseLong(const std::string& t, std::int64_t& out);
// A finite number, nothing else.
bool ParseDouble(const std::string& t, double& out);

}  // namespace Engine::Detail
