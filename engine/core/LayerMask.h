#pragma once
// The 32 layers and their names. Content sets the table at start-up; layers 0-5 default to "Default",
// "TransparentFX", "Ignore Raycast", "", "Water", "UI".
//
// NameToLayer and GetMask raise Engine::Error naming an unknown layer (a typo in content should not
// silently give layer -1 or an empty mask); TryNameToLayer answers -1 instead.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    static int NameToLayer(std::string_view name);
    static int TryNameToLayer(std::string_view name);
    // "" for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    // Layer 0..31 (else Engine::Error). Names must be unique among the named layers.
    static void SetLayerName(int layer, std::string name);
    static void SetLayerNames(const std::array<std::string, 32>& names);
    static void ResetLayerNames();
};

}  // namespace Engine
