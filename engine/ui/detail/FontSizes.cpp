#include "engine/ui/detail/FontSizes.h"

#include "engine/render/Font.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Engine::Detail {
namespace {

// Baked glyph heights (ascender to descender): a few steps so that a handful of atlases serve every text.
constexpr int kHeights[] = {12, 16, 20, 24, 28, 32, 40, 48, 56, 64};

int HeightFor(const Font& font, float emPixels) {
    const float em = std::max(font.emSize(), 1.0f);
    const float wanted = emPixels * static_cast<float>(font.pixelHeight()) / em;
    for (int h : kHeights)
        if (static_cast<float>(h) >= wanted - 0.01f) return h;
    return kHeights[std::size(kHeights) - 1];
}

}  // namespace

const Font& FontForPixels(const Font& font, float emPixels) {
    if (!(emPixels > 0.0f) || !std::isfinite(emPixels)) return font;
    const int height = HeightFor(font, emPixels);
    if (height == font.pixelHeight()) return font;
    // Keyed by the file the font came from; a failed bake is remembered so it is tried (and logged) once.
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> baked;
    auto [it, added] = baked.try_emplace({font.name(), height});
    if (added) it->second = Font::Load(font.name(), height);
    return it->second ? *it->second : font;
}

}  // namespace Engine::Detail
