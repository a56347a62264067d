/*
 * Turns a text resource name into its contents, looking first in an in-memory table and then in
 * files under one resource folder. The table and the folder sit in one function-local static, so
 * all callers share them. The folder is worked out on first use unless it was set earlier, and
 * then kept until it is set again. File contents are not cached: each lookup that reaches the disk
 * reads the file anew.
 */
#include "engine/core/Resources.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

struct ResourceState {
    std::filesystem::path directory;
    bool directorySet = false;
    // std::less<> lets find take a string_view without building a std::string for the key.
    std::map<std::string, std::string, std::less<>> memory;
};

ResourceState& S() {
    static ResourceState s;
    return s;
}

std::filesystem::path DefaultDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path dir = exe.parent_path();
        // For a binary at /opt/game/bin/app this tries /opt/game/bin/resources, then
        // /opt/game/resources. If neither is a directory the first path is still returned, so
        // lookups simply find nothing there.
        for (const auto& candidate : {dir / "resources", dir.parent_path() / "resources"}) {
            if (std::filesystem::is_directory(candidate, ec)) return candidate;
        }
        return dir / "resources";
    }
    return std::filesystem::current_path(ec) / "resources";
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    // A directory or a missing path gives nullopt, while an empty regular file gives an empty
    // string, which counts as found.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool Resources::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second turn starts at 2,
    // the size, and finds an empty part. "a//b" fails the same way in the middle.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Resources::TryLoadText(std::string_view name) {
    if (!IsValidName(name)) return std::nullopt;
    auto& s = S();
    if (auto it = s.memory.find(name); it != s.memory.end()) return it->second;
    const std::filesystem::path base = directory() / std::filesystem::path(std::string(name));
    for (const char* ext : {".json", ".txt", ""}) {
        std::filesystem::path p = base;
        // The suffix is appended, not swapped in: "a.b" tries "a.b.json", "a.b.txt", then "a.b".
        p += ext;
        if (auto text = ReadFile(p)) return text;
    }
    return std::nullopt;
}

std::string Resources::LoadText(std::string_view name) {
    // Checked here as well because TryLoadText returns nullopt for both a refused and a missing
    // name, and the two need different messages.
    if (!IsValidName(name)) {
        throw Error(fmt::format("Text resource name '{}' is not allowed (resources are plain relative names)", name));
    }
    if (auto text = TryLoadText(name)) return *text;
    throw Error(fmt::format("Text resource '{}' not found (looked in {})", name, directory().string()));
}

bool Resources::Exists(std::string_view name) { return TryLoadText(name).has_value(); }

void Resources::SetDirectory(std::filesystem::path dir) {
    S().directory = std::move(dir);
    S().directorySet = true;
}

std::filesystem::path Resources::directory() {
    auto& s = S();
    if (!s.directorySet) {
        s.directory = DefaultDirectory();
        s.directorySet = true;
    }
    return s.directory;
}

void Resources::RegisterText(std::string name, std::string text) {
    if (!IsValidName(name)) throw Error(fmt::format("Text resource name '{}' is not allowed", name));
    // Registering a name again replaces its text.
    S().memory[std::move(name)] = std::move(text);
}

void Resources::UnregisterText(std::string_view name) {
    auto& m = S().memory;
    if (auto it = m.find(name); it != m.end()) m.erase(it);
}

void Resources::ClearRegisteredText() { S().memory.clear(); }

}  // namespace Engine
