#pragma once
// A TrueType font baked into a coverage atlas (white, alpha = coverage) for 3-D text and the interface.
// The default font is DejaVu Sans; the atlas holds the Latin-1 range, other characters draw as '?'.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture2D;

struct GlyphInfo {
    Vector4 uv;          // atlas coordinates: xMin, yMin, xMax, yMax (v = 0 at the bottom)
    Vector2 offset;      // top-left corner relative to the pen on the baseline, pixels, y down
    Vector2 size;        // pixels
    float advance = 0;   // pixels
};

class Font : public RenderAsset {
public:
    // nullptr and an error in the log when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelHeight = 32);
    // DejaVu Sans at 32 pixels; a blank font (all glyphs empty) when the system font is missing.
    static const std::shared_ptr<Font>& Default();

    // Height of the baked glyphs from the highest ascender to the lowest descender, pixels.
    int pixelHeight() const { return pixelHeight_; }
    // Pixels per em of the baked glyphs: the size a font size names (cap height is about 0.73 em).
    float emSize() const { return emSize_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineHeight() const { return lineHeight_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const GlyphInfo& Glyph(char32_t codepoint) const;
    // Width in pixels of the widest line and the number of lines.
    Vector2 MeasureText(std::string_view utf8) const;

    // UTF-8 to code points; malformed bytes become U+FFFD.
    static std::u32string Decode(std::string_view utf8);

private:
    Font() = default;
    int pixelHeight_ = 32;
    float emSize_ = 32;
    float ascent_ = 0;
    float descent_ = 0;
    float lineHeight_ = 0;
    std::shared_ptr<Texture2D> texture_;
    std::vector<GlyphInfo> glyphs_;  // index = code point - 32, for 32..255
    GlyphInfo missing_;
};

}  // namespace Engine
