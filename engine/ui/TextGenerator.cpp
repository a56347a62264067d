/*
 * Turns a string with simple tags into positioned glyph quads, or just into a measured size. Parse
 * strips the tags and leaves a flat list of characters, each with its own colour and size; Break
 * splits that list into lines that are index ranges into it; Populate chooses the size, drops
 * lines that don't fit and places the quads. The preferred-size methods stop after Break. All of
 * them overwrite the same parsed characters, so one object holds the result of one text at a time.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/ui/ColorUtility.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine::UI {
namespace {

// Spaces and line breaks make no quad, so more characters are parsed than can be drawn, with this
// as the limit on work and memory.
constexpr std::size_t kMaxParsed = static_cast<std::size_t>(TextGenerator::kMaxGlyphs) * 4;
constexpr std::size_t kMaxTagLength = 64;

bool IsHex(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // Strips one pair of quotes, and only when both ends match; a lone quote is left in and makes
    // the value fail later.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

bool ParseColorValue(std::string_view v, Color& out) {
    v = Unquote(v);
    if (ColorUtility::TryParseHtmlString(v, out)) return true;
    // Colour digits without the "#".
    if (IsHex(v) && (v.size() == 3 || v.size() == 4 || v.size() == 6 || v.size() == 8))
        return ColorUtility::TryParseHtmlString("#" + std::string(v), out);
    return false;
}

// Encodes each code point in one to four bytes, the lead byte giving the length and the rest
// carrying six bits each. U+20AC becomes E2 82 AC.
std::string ToUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

enum class TagKind { None, Color, ColorEnd, Size, SizeEnd, Style, StyleEnd };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    int size = 0;
    std::size_t length = 0;  // code points including < and >
};

// The tag starting at text[i] ('<'), or kind None.
Tag ReadTag(const std::u32string& text, std::size_t i) {
    Tag tag;
    std::size_t close = std::u32string::npos;
    // The closing bracket must come within kMaxTagLength code points, so a stray '<' in a long
    // text costs a short scan rather than one to the end.
    for (std::size_t k = i + 1; k < text.size() && k - i <= kMaxTagLength; ++k) {
        if (text[k] == U'>') {
            close = k;
            break;
        }
        // A second '<' means the first was ordinary text: in "a < b <i>" the first is drawn and
        // the second gets its own turn.
        if (text[k] == U'<') return tag;
    }
    if (close == std::u32string::npos) return tag;
    std::string body;
    for (std::size_t k = i + 1; k < close; ++k) {
        if (text[k] > 0x7F) return tag;
        body += static_cast<char>(std::tolower(static_cast<int>(text[k])));
    }
    // Set before the tag is recognised, so a well-formed but unknown tag has a length with kind
    // None. Callers must test the kind, not the length.
    tag.length = close - i + 1;
    std::string_view b(body);
    if (b.rfind("color=", 0) == 0) {
        // Names and digits are case-insensitive; keep the original letters for the value.
        std::string value;
        // The value starts seven places after i: one for '<' and six for "color=".
        for (std::size_t k = i + 7; k < close; ++k) value += static_cast<char>(text[k]);
        if (ParseColorValue(value, tag.color)) tag.kind = TagKind::Color;
    } else if (b == "/color") {
        tag.kind = TagKind::ColorEnd;
    } else if (b.rfind("size=", 0) == 0) {
        const std::string_view v = Unquote(b.substr(5));
        int n = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a number from 1 to 1000, so "12px", "0" and "1001" leave the tag
        // as visible text.
        if (r.ec == std::errc() && r.ptr == v.data() + v.size() && n > 0 && n <= 1000) {
            tag.kind = TagKind::Size;
            tag.size = n;
        }
    } else if (b == "/size") {
        tag.kind = TagKind::SizeEnd;
    } else if (b == "b" || b == "i") {
        tag.kind = TagKind::Style;
    } else if (b == "/b" || b == "/i") {
        tag.kind = TagKind::StyleEnd;
    }
    return tag;
}

}  // namespace

// Removes each recognised tag, paired or not, and keeps the others: "<b>Hi</b> <x>" becomes "Hi
// <x>". Unlike Parse it has no length limit and keeps control characters.
std::string TextGenerator::StripRichText(std::string_view text) {
    const std::u32string s = Font::Decode(text);
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == U'<') {
            const Tag t = ReadTag(s, i);
            if (t.kind != TagKind::None) {
                i += t.length;
                continue;
            }
        }
        out += s[i++];
    }
    return ToUtf8(out);
}

void TextGenerator::Parse(std::string_view text, const TextGenerationSettings& s) {
    font_ = s.font ? s.font : Font::Default().get();
    chars_.clear();
    cutOff_ = false;
    const std::u32string decoded = Font::Decode(text);
    // Both stacks start with the settings' own value, and a closing tag never pops that one.
    // back() is therefore valid even when there are more closing tags than opening ones.
    std::vector<Color32> colors{Color32(s.color)};
    std::vector<int> sizes{std::max(s.fontSize, 0)};
    chars_.reserve(std::min(decoded.size(), kMaxParsed));
    for (std::size_t i = 0; i < decoded.size();) {
        if (chars_.size() >= kMaxParsed) {
            cutOff_ = true;
            break;
        }
        const char32_t c = decoded[i];
        if (c == U'<' && s.richText) {
            const Tag t = ReadTag(decoded, i);
            bool consumed = true;
            switch (t.kind) {
                case TagKind::Color: colors.emplace_back(t.color); break;
                case TagKind::ColorEnd:
                    if (colors.size() > 1) colors.pop_back();
                    break;
                case TagKind::Size: sizes.push_back(t.size); break;
                case TagKind::SizeEnd:
                    if (sizes.size() > 1) sizes.pop_back();
                    break;
                case TagKind::Style:
                // Style tags are taken out of the text, but nothing about them is stored with the
                // characters.
                case TagKind::StyleEnd: break;
                case TagKind::None: consumed = false; break;
            }
            if (consumed) {
                i += t.length;
                continue;
            }
        }
        ++i;
        // Dropping the carriage return makes a "\r\n" pair one line break instead of two.
        if (c == U'\r') continue;
        if (c < 32 && c != U'\n' && c != U'\t') continue;
        chars_.push_back(Char{c, colors.back(), sizes.back()});
    }
}

float TextGenerator::Advance(const Char& ch, int baseSize, int size) const {
    const float px = std::max(font_->emSize(), 1.0f);  // a font size is an em in pixels
    // Tag sizes keep their proportion to the base size when best fit picks another: a tag of 28 in
    // a 14 text laid out at 21 becomes 28 * 21 / 14 = 42. A base size of 0 gives every character
    // zero width instead of dividing by it.
    const float charSize = baseSize > 0 ? static_cast<float>(ch.size) * static_cast<float>(size) / static_cast<float>(baseSize) : 0.0f;
    const float k = charSize / px;
    // A tab is four spaces wide wherever it stands; it does not align to columns.
    if (ch.c == U'\t') return font_->Glyph(U' ').advance * 4.0f * k;
    return font_->Glyph(ch.c).advance * k;
}

// Fills lines with ranges of chars_ and returns the block's width and height. It changes no member
// itself, so Populate can call it repeatedly with different sizes on one parsed text.
Vector2 TextGenerator::Break(const TextGenerationSettings& s, int size, float wrapWidth, std::vector<Line>& lines) const {
    lines.clear();
    const float px = std::max(font_->emSize(), 1.0f);  // a font size is an em in pixels
    const int baseSize = std::max(s.fontSize, 0);
    const float baseHeight = font_->lineHeight() * static_cast<float>(size) / px;
    const auto heightOf = [&](const Char& ch) {
        return baseSize > 0 ? font_->lineHeight() * static_cast<float>(ch.size) * static_cast<float>(size) / static_cast<float>(baseSize) / px : 0.0f;
    };
    const std::size_t n = chars_.size();
    if (n == 0 || size <= 0) return Vector2::zero;
    std::size_t begin = 0, lastSpace = std::string::npos;
    float width = 0, widthBeforeSpace = 0, height = 0;
    const auto push = [&](std::size_t b, std::size_t e, float w) {
        float h = 0;
        for (std::size_t k = b; k < e; ++k) h = std::max(h, heightOf(chars_[k]));
        // A line is as tall as its tallest character; an empty one has none, so it takes the base
        // height and blank lines keep their space.
        lines.push_back(Line{b, e, w, h > 0 ? h : baseHeight});
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = chars_[i].c;
        if (c == U'\n') {
            // The newline belongs to neither line. A text ending in one therefore gets a last
            // empty line from the push after the loop.
            push(begin, i, width);
            begin = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        const float a = Advance(chars_[i], baseSize, size);
        // The small tolerance keeps rounding from wrapping a text measured at exactly this width.
        // Requiring i > begin puts at least one character on a line, however narrow the rect, and
        // a space never starts a wrap but may hang over the edge.
        if (width + a > wrapWidth + 1e-3f && i > begin && c != U' ') {
            if (lastSpace != std::string::npos) {
                // The line ends before the last space and the space itself is dropped. The
                // characters after it have already been passed, so their widths are added up again
                // for the new line.
                push(begin, lastSpace, widthBeforeSpace);
                begin = lastSpace + 1;
                width = 0;
                for (std::size_t k = begin; k < i; ++k) width += Advance(chars_[k], baseSize, size);
            } else {
                // A word with no space before it on the line is split at this character.
                push(begin, i, width);
                begin = i;
                width = 0;
            }
            lastSpace = std::string::npos;
        }
        if (c == U' ') {
            lastSpace = i;
            widthBeforeSpace = width;
        }
        width += a;
    }
    push(begin, n, width);
    (void)height;
    const float spacing = std::isfinite(s.lineSpacing) ? s.lineSpacing : 1.0f;
    float w = 0, h = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        w = std::max(w, lines[k].width);
        // Spacing applies between lines and not after the last: two lines of 20 at spacing 1.5
        // make 20 * 1.5 + 20 = 50.
        h += k + 1 < lines.size() ? lines[k].height * spacing : lines[k].height;
    }
    return Vector2(w, std::max(h, 0.0f));
}

bool TextGenerator::Fits(const Vector2& block, const TextGenerationSettings& s) const {
    // Height matters only when overflowing lines would be cut. Width is checked in wrap mode too,
    // where a single character can be wider than the rect. Half a unit of slack absorbs rounding.
    if (s.verticalOverflow == VerticalWrapMode::Truncate && block.y > s.generationExtents.y + 0.5f) return false;
    if (block.x > s.generationExtents.x + 0.5f) return false;
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    Parse(text, s);
    std::vector<Line> lines;
    // Infinite width leaves only the explicit breaks, so this is the width of the longest
    // unwrapped line.
    return Break(s, std::max(s.fontSize, 0), Mathf::Infinity, lines).x;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    Parse(text, s);
    std::vector<Line> lines;
    const float wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(s.generationExtents.x, 0.0f) : Mathf::Infinity;
    return Break(s, std::max(s.fontSize, 0), wrap, lines).y;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    Parse(text, s);
    quads_.clear();
    truncated_ = cutOff_;
    const Vector2 ext(std::max(s.generationExtents.x, 0.0f), std::max(s.generationExtents.y, 0.0f));
    const float wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap ? ext.x : Mathf::Infinity;
    int size = std::max(s.fontSize, 0);
    if (s.resizeTextForBestFit) {
        int lo = std::max(1, s.resizeTextMinSize), hi = std::max(lo, s.resizeTextMaxSize);
        int best = lo;
        TextGenerationSettings probe = s;
        probe.generationExtents = ext;
        // Binary search for the largest size that fits, assuming that if one size fits the smaller
        // ones do too. From 10 to 40 it tries 25, then 33 if that fits or 17 if not. When none
        // fits, best stays at the minimum.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (Fits(Break(s, mid, wrap, lines_), probe)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    fontSizeUsed_ = size;
    // Needed even after the search, which leaves lines_ broken for the last size tried and not
    // necessarily the best one.
    extents_ = Break(s, size, wrap, lines_);

    const float spacing = std::isfinite(s.lineSpacing) ? s.lineSpacing : 1.0f;
    std::size_t visible = lines_.size();
    float visibleHeight = extents_.y;
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        float used = 0;
        visible = 0;
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            // Only whole lines are kept. With lines of 20, spacing 1 and a height of 50, two fit
            // and visibleHeight is 40; the third would need 60.
            if (used + lines_[k].height > ext.y + 0.5f) break;
            visibleHeight = used + lines_[k].height;
            used += lines_[k].height * spacing;
            ++visible;
        }
        if (visible == 0) visibleHeight = 0;
        if (visible < lines_.size()) truncated_ = true;
    }
    lineCount_ = static_cast<int>(visible);

    const int anchor = static_cast<int>(s.textAnchor);
    // Reads the anchor as a 3 by 3 grid, row by row, so the enum's order matters here: value 5 is
    // column 2, row 1, giving ax 1 (right) and ay 0.5 (middle).
    const float ax = static_cast<float>(anchor % 3) * 0.5f, ay = static_cast<float>(anchor / 3) * 0.5f;
    const float xMin = -s.pivot.x * ext.x;
    const float yMax = (1.0f - s.pivot.y) * ext.y;
    // Positions are relative to the pivot with y upwards. For a height of 50, a pivot of 0.5 and
    // 40 visible, yMax is 25 and the middle row starts at 25 - 10 * 0.5 = 20.
    float lineTop = yMax - (ext.y - visibleHeight) * ay;
    const float px = std::max(font_->emSize(), 1.0f);  // a font size is an em in pixels
    const int baseSize = std::max(s.fontSize, 0);
    for (std::size_t k = 0; k < visible; ++k) {
        const Line& line = lines_[k];
        const float lineScale = line.height / std::max(font_->lineHeight(), 1e-6f);
        // One baseline per line, set by its tallest character, so small and large sizes stand on
        // the same line.
        const float baseline = lineTop - font_->ascent() * lineScale;
        float pen = xMin + (ext.x - line.width) * ax;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Char& ch = chars_[i];
            const float charSize = baseSize > 0 ? static_cast<float>(ch.size) * static_cast<float>(size) / static_cast<float>(baseSize) : 0.0f;
            const float kk = charSize / px;
            if (ch.c != U' ' && ch.c != U'\t') {
                if (static_cast<int>(quads_.size()) >= kMaxGlyphs) {
                    truncated_ = true;
                    cutOff_ = true;
                    // Leaves only this line's loop; later lines stop in the same way at their
                    // first drawable character.
                    break;
                }
                const GlyphInfo& g = font_->Glyph(ch.c);
                // Glyphs without an area add no quad and don't count towards the limit, but the
                // pen still moves past them.
                if (g.size.x > 0 && g.size.y > 0) {
                    const float left = pen + g.offset.x * kk;
                    const float top = baseline - g.offset.y * kk;
                    quads_.push_back(GlyphQuad{Vector2(left, top - g.size.y * kk), Vector2(left + g.size.x * kk, top),
                                               Vector2(g.uv.x, g.uv.y), Vector2(g.uv.z, g.uv.w), ch.color});
                }
            }
            pen += Advance(ch, baseSize, size);
        }
        lineTop -= line.height * spacing;
    }
    return !truncated_;
}

}  // namespace Engine::UI
