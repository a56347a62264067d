/*
 * Loads materials from JSON text and keeps one shared instance per name in a map whose clearing is
 * hooked to Runtime::resetting(). A missing or malformed resource gives null and is not cached, so
 * the next Load() tries again.
 */
#include "engine/render/MaterialResource.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Engine {
namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
    // The static initialiser runs once, so the clearing callback is added a single time.
    static const bool cleared = [] {
        Runtime::resetting().Add([] { cache.clear(); });
        return true;
    }();
    (void)cleared;
    return cache;
}

}  // namespace

std::shared_ptr<Material> MaterialResource::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::optional<std::string> text = Resources::TryLoadText(name);
    if (!text) {
        Log::Warning("material resource \"{}\" not found", name);
        return nullptr;
    }
    try {
        const nlohmann::json j = nlohmann::json::parse(*text);
        auto material = Material::Create(j.value("shader", std::string("Standard")));
        const std::string full(name);
        // "Props/Wood" is named "Wood"; with no slash, npos + 1 wraps to 0 and keeps the whole
        // name.
        material->SetName(full.substr(full.find_last_of('/') + 1));
        if (j.contains("color")) {
            const auto& c = j.at("color");
            material->SetColor(Color(c.value("r", 1.0f), c.value("g", 1.0f), c.value("b", 1.0f), c.value("a", 1.0f)));
        }
        if (j.contains("floats"))
            for (const auto& [key, value] : j.at("floats").items()) material->SetFloat(key, value.get<float>());
        // Stored last, so a throw while parsing leaves nothing half-read in the cache.
        cache.emplace(full, material);
        return material;
    } catch (const std::exception& e) {
        Log::Warning("material resource \"{}\" is malformed: {}", name, e.what());
        return nullptr;
    }
}

}  // namespace Engine
