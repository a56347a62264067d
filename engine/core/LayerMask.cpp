/*
 * Keeps one process-wide table of 32 layer names and translates between a name, its index and a
 * bit mask. Lookups scan from layer 0, and both setters reject a name held by two layers, so a
 * name that is found belongs to one index.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = Defaults();
    return names;
}

}  // namespace

int LayerMask::TryNameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 in the default table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

int LayerMask::NameToLayer(std::string_view name) {
    const int layer = TryNameToLayer(name);
    if (layer < 0) throw Error(fmt::format("Unknown layer name '{}'", name));
    return layer;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // With the default names, Water and UI give (1 << 4) | (1 << 5) = 48.
    for (std::string_view n : names) mask |= 1 << NameToLayer(n);
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) throw Error(fmt::format("layer {} is outside 0..31", layer));
    if (!name.empty()) {
        // Giving a layer the name it already has is allowed.
        const int existing = TryNameToLayer(name);
        if (existing >= 0 && existing != layer) {
            throw Error(fmt::format("layer name '{}' is already layer {}", name, existing));
        }
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::SetLayerNames(const std::array<std::string, 32>& names) {
    // The pairs are compared before the table is assigned, so a throw leaves the old names in
    // place.
    for (std::size_t i = 0; i < 32; ++i) {
        if (names[i].empty()) continue;
        for (std::size_t j = i + 1; j < 32; ++j) {
            if (names[i] == names[j]) throw Error(fmt::format("layer name '{}' is given to layers {} and {}", names[i], i, j));
        }
    }
    Names() = names;
}

void LayerMask::ResetLayerNames() { Names() = Defaults(); }

}  // namespace Engine
