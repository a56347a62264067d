/*
 * Reads and writes whole files in binary mode, so line endings pass through unchanged, and reports
 * failure by return value.
 */
#include "game/camera/IO.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Game::Character::Utils {

std::optional<std::string> IO::ReadTextFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it comes back as an empty string.
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool IO::WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a late write error still reaches the check below.
    out.close();
    return !out.fail();
}

}  // namespace Game::Character::Utils
