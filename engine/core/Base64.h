#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding) for bytes kept in text stores.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Base64 {

std::string Encode(const std::vector<std::uint8_t>& bytes);
// Nothing for text that is not Base64 (a foreign character, a bad length or misplaced padding).
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Engine::Base64
