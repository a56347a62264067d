#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {

constexpr int kFirst = 32;
constexpr int kCount = 224;  // 32..255

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelHeight) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Font \"{}\" not found", path);
        return nullptr;
    }
    // The font info set up below points into this buffer, so it must stay alive and unmoved until
    // the last metrics call.
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.size() < 12 || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Log::Error("\"{}\" is not a TrueType font", path);
        return nullptr;
    }
    pixelHeight = std::clamp(pixelHeight, 6, 128);
    // Larger glyphs need more room: height 40 still uses a 512 atlas, 41 uses 1024.
    const int size = pixelHeight <= 40 ? 512 : 1024;
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(size) * size);
    std::vector<stbtt_bakedchar> baked(kCount);
    // Only 0 is a failure. A negative result means that just the first characters fitted; the font
    // is still used, and the others keep their zeroed entries, with no size and no advance.
    if (stbtt_BakeFontBitmap(data.data(), 0, static_cast<float>(pixelHeight), bitmap.data(), size, size, kFirst,
                             kCount, baked.data()) == 0) {
        Log::Error("Font \"{}\": nothing could be baked", path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->SetName(path);
    font->pixelHeight_ = pixelHeight;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Pixels per font unit, chosen so that ascent to descent spans pixelHeight. Descent is
    // negative: ascent 1900, descent -500 and height 24 give 24 / 2400 = 0.01.
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
    // Dividing by the scale for a one-pixel em gives the em size in pixels. At scale 0.01 with
    // 2000 units per em, that is 0.01 / 0.0005 = 20.
    font->emSize_ = scale / stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

    // The baked bitmap is top row first; textures are bottom row first.
    auto texture = std::make_shared<Texture2D>(size, size, false);
    texture->SetName(path + " atlas");
    // Every pixel is white with the coverage in alpha, so only the opacity varies across a glyph.
    std::vector<Color32> pixels(bitmap.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<std::size_t>(size - 1 - y) * size + x] =
                Color32(255, 255, 255, bitmap[static_cast<std::size_t>(y) * size + x]);
    texture->SetPixels32(pixels);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->Apply(false);
    font->texture_ = texture;

    const float inv = 1.0f / static_cast<float>(size);
    font->glyphs_.resize(kCount);
    for (int i = 0; i < kCount; ++i) {
        const auto& b = baked[static_cast<std::size_t>(i)];
        GlyphInfo g;
        // V is flipped to match the turned rows, so the box's lower edge y1 gives the smaller V.
        // In a 512 atlas, y0 = 0 and y1 = 32 become V from 0.9375 to 1.
        g.uv = Vector4(b.x0 * inv, 1.0f - b.y1 * inv, b.x1 * inv, 1.0f - b.y0 * inv);
        // The offset keeps stb's direction, with y pointing down from the baseline, so it is
        // usually negative.
        g.offset = Vector2(b.xoff, b.yoff);
        g.size = Vector2(static_cast<float>(b.x1 - b.x0), static_cast<float>(b.y1 - b.y0));
        g.advance = b.xadvance;
        font->glyphs_[static_cast<std::size_t>(i)] = g;
    }
    font->missing_ = font->glyphs_['?' - kFirst];
    return font;
}

// Built once, on the first call, and kept until the program ends. It is never null: if no font
// file is configured or loading fails, a blank font takes its place.
const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = [] {
#ifdef SUPERHERO_DEFAULT_FONT
        if (auto f = Load(SUPERHERO_DEFAULT_FONT, 32)) return f;
#endif
        std::shared_ptr<Font> blank(new Font());
        blank->SetName("blank");
        blank->texture_ = Texture2D::whiteTexture();
        blank->glyphs_.resize(kCount);
        blank->lineHeight_ = 32;
        blank->ascent_ = 26;
        blank->descent_ = -6;
        // A fixed advance keeps text measurable without a real font: "ab" is 32 wide.
        for (auto& g : blank->glyphs_) g.advance = 16;
        blank->missing_ = blank->glyphs_[0];
        return blank;
    }();
    return font;
}

const GlyphInfo& Font::Glyph(char32_t codepoint) const {
    // The range test protects the index below: 'A' (65) reads entry 33, while U+20AC lies outside
    // and gets the '?' glyph of a loaded font.
    if (codepoint >= static_cast<char32_t>(kFirst) && codepoint < static_cast<char32_t>(kFirst + kCount))
        return glyphs_[codepoint - kFirst];
    return missing_;
}

// Returns the widest line in pixels as x, but the number of lines, not a height, as y. Empty text
// gives (0, 1), and a trailing newline counts as one more line.
Vector2 Font::MeasureText(std::string_view utf8) const {
    float widest = 0, line = 0;
    int lines = 1;
    for (char32_t c : Decode(utf8)) {
        // Handled before the lookup, because a newline is below the baked range and would add the
        // width of the missing glyph.
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += Glyph(c).advance;
    }
    return Vector2(std::max(widest, line), static_cast<float>(lines));
}

std::u32string Font::Decode(std::string_view s) {
    std::u32string out;
    // Each pass consumes at least one byte and adds one code point, so the byte count is always
    // enough.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        // The lead byte gives the number of continuation bytes and the top bits. For C3 A9, cp
        // starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        if (c < 0x80) { cp = c; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out.push_back(U'\uFFFD'); ++i; continue; }
        // A sequence cut off by the end of the text gives one replacement character and ends the
        // decoding; this also keeps the loop below within the string.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Skips only the lead byte, so the byte that broke the sequence is read afresh: C3 41
        // gives U+FFFD and then 'A'.
        if (!ok) { out.push_back(U'\uFFFD'); ++i; continue; }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace Engine
