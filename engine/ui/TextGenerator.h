#pragma once
// TextGenerator: lays a string out in a rect with a font: rich-text colour, size, bold and italic tags,
// explicit and word-wrapped lines, alignment, line spacing, truncation and best fit. Positions are in the
// rect's own space (the rect is (−pivot × extents, extents)).
//
// Rich text: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=RRGGBB> (the "#" may be left out), <color=red>
// (names), with optional quotes; <size=N>; <b>, <i> (accepted, drawn plain). A tag that is not one of these,
// or is not closed by '>', is shown as text.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Font;
}

namespace Engine::UI {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextGenerationSettings {
    const Font* font = nullptr;  // null: the default font
    int fontSize = 14;  // one em, in the rect's units (the glyphs of any font are scaled to it)
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Vector2 generationExtents{100, 30};
    Vector2 pivot{0.5f, 0.5f};
    Color color = Color::white;
};

struct GlyphQuad {
    Vector2 min, max;      // rect space
    Vector2 uvMin, uvMax;  // atlas
    Color32 color;
};

class TextGenerator {
public:
    // At most this many glyphs are laid out; the rest of an enormous text is cut off (with a warning).
    static constexpr int kMaxGlyphs = 16000;

    // Lays the text out; answers false when something did not fit (truncated or cut off).
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    const std::vector<GlyphQuad>& quads() const { return quads_; }
    int lineCount() const { return lineCount_; }
    int characterCountVisible() const { return static_cast<int>(quads_.size()); }
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
    bool truncated() const { return truncated_; }
    // Size of the laid-out block (all lines, before truncation).
    Vector2 extents() const { return extents_; }

    // The width the text needs on one line per explicit line break; the height it needs wrapped at the
    // settings' width.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // Text without its rich-text tags.
    static std::string StripRichText(std::string_view text);

private:
    struct Char {
        char32_t c;
        Color32 color;
        int size;  // pixel size (a <size> tag or the settings' size)
    };
    struct Line {
        std::size_t begin, end;  // into chars_
        float width;
        float height;
    };
    void Parse(std::string_view text, const TextGenerationSettings& s);
    // Breaks chars_ into lines at a font size; returns the block size.
    Vector2 Break(const TextGenerationSettings& s, int size, float wrapWidth, std::vector<Line>& lines) const;
    float Advance(const Char& ch, int baseSize, int size) const;
    bool Fits(const Vector2& block, const TextGenerationSettings& s) const;

    const Font* font_ = nullptr;
    std::vector<Char> chars_;
    std::vector<Line> lines_;
    std::vector<GlyphQuad> quads_;
    int lineCount_ = 0;
    int fontSizeUsed_ = 0;
    bool truncated_ = false;
    bool cutOff_ = false;
    Vector2 extents_;
};

}  // namespace Engine::UI
