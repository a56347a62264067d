#pragma once
// Named text resources: "Config/CarConfig" is read from <resource dir>/Config/CarConfig.json, .txt, or the
// exact name, in that order; text registered in memory (tests, generated content) comes first.
// The resource folder is beside the binary ("resources" next to it or one level up) unless set.
// Names with ".." parts, absolute paths, backslashes or empty parts are refused: resources never leave their
// folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    // Missing or refused name → Engine::Error naming it.
    static std::string LoadText(std::string_view name);
    static std::optional<std::string> TryLoadText(std::string_view name);
    static bool Exists(std::string_view name);
    static bool IsValidName(std::string_view name);

    static void SetDirectory(std::filesystem::path directory);
    static std::filesystem::path directory();

    static void RegisterText(std::string name, std::string text);
    static void UnregisterText(std::string_view name);
    static void ClearRegisteredText();
};

}  // namespace Engine
