#pragma once
// Text files of the camera kit (the configuration store's development-machine copies).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Character::Utils {

class IO {
public:
    // The whole text of the file, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
    // Replaces the file with the text; false when it cannot be written (the file is closed either way).
    static bool WriteTextFile(const std::filesystem::path& path, std::string_view text);
};

}  // namespace Game::Character::Utils
