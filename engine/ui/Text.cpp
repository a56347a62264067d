/*
 * Keeps a string with its layout settings and turns them into coloured glyph quads, laying out
 * again only when something relevant changed. The setters that call Changed drop the cached layout
 * and both cached preferred sizes; the caches also compare the baked font, and where it matters
 * the rect's size, because those change without a setter. Drawing and measuring use separate
 * TextGenerator objects, so a layout query never disturbs the quads on screen. The atlas handed
 * out for drawing must be the one those quads were made from.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/FontSizes.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

// Copies the settings but not the caches or the warned flags, so the copy makes its own layout on
// first use and can log its own warnings.
Text::Text(const Text& other)
    : MaskableGraphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      lineSpacing_(other.lineSpacing_),
      richText_(other.richText_),
      alignment_(other.alignment_),
      alignByGeometry_(other.alignByGeometry_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      bestFit_(other.bestFit_),
      bestFitMin_(other.bestFitMin_),
      bestFitMax_(other.bestFitMax_) {}

void Text::Changed() {
    generatorValid_ = false;
    widthValid_ = false;
    heightValid_ = false;
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    // Setting the same string again, as a label refreshed each frame does, costs only this
    // comparison.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so asking for 2000 twice stores 1000 once and rebuilds once.
    size = std::clamp(size, 0, 1000);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    // NaN or infinity would spread into every line position, so it falls back to normal spacing.
    lineSpacing_ = std::isfinite(spacing) ? spacing : 1.0f;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    richText_ = value;
    Changed();
}

void Text::SetAlignment(TextAnchor anchor) {
    alignment_ = anchor;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    bestFit_ = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    // The minimum is not checked against the maximum here; TextGenerator raises the upper bound to
    // the lower one when they cross.
    bestFitMin_ = std::clamp(size, 0, 1000);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = std::clamp(size, 0, 1000);
    Changed();
}

const Font* Text::activeFont() const {
    if (font_) return font_.get();
    // This runs for every measure and draw, so the flag limits the warning to one per object. An
    // object-less text is logged as "?".
    if (!warnedFont_) {
        warnedFont_ = true;
        Log::Warning("Text '{}' has no font; using the default font", gameObject() ? name() : std::string("?"));
    }
    return Font::Default().get();
}

const Font* Text::drawFont() const {
    const Font* base = activeFont();
    const Canvas* c = canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    const float scale = root ? root->scaleFactor() : 1.0f;
    // With best fit the final size is not known yet, so the font is baked for the largest
    // candidate. A size of 14, a best-fit maximum of 40 and a canvas scale of 1.5 ask for 60
    // pixels. Without a canvas the scale is 1.
    const int size = bestFit_ ? std::max(fontSize_, bestFitMax_) : fontSize_;
    return &Detail::FontForPixels(*base, static_cast<float>(size) * scale);
}

// Catches a change that no setter sees, such as a new canvas scale that selects another baked font
// and so another atlas.
bool Text::GeometryOutdated() const { return generatorValid_ && drawFont() != generatorFont_; }

const Texture* Text::mainTexture() const {
    // The atlas the last geometry was made from (its coordinates point into it).
    const Font* f = generatorValid_ && generatorFont_ ? generatorFont_ : drawFont();
    return f && f->texture() ? f->texture().get() : nullptr;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings s;
    s.font = drawFont();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.textAnchor = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.resizeTextForBestFit = bestFit_;
    s.resizeTextMinSize = bestFitMin_;
    s.resizeTextMaxSize = bestFitMax_;
    s.generationExtents = extents;
    const RectTransform* rt = rectTransform();
    s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    // Full alpha here keeps the fade out of the generated colours; OnPopulateMesh multiplies it in
    // once for plain and tagged characters alike.
    s.color = color().WithAlpha(1.0f);  // the text's alpha fades tag colours too (applied when drawn)
    return s;
}

const TextGenerator& Text::cachedTextGenerator() {
    const Rect r = GetPixelAdjustedRect();
    const Vector2 ext = r.size();
    const Font* font = drawFont();
    // The extents are compared exactly, so any change in size lays the text out again; moving the
    // rect does not.
    if (!generatorValid_ || ext.x != generatorExtents_.x || ext.y != generatorExtents_.y || font != generatorFont_) {
        generator_.Populate(text_, GetGenerationSettings(ext));
        generatorValid_ = true;
        generatorExtents_ = ext;
        generatorFont_ = font;
        if (generator_.characterCountVisible() >= TextGenerator::kMaxGlyphs && !warnedLength_) {
            warnedLength_ = true;
            Log::Warning("Text '{}' is too long ({} bytes); only the first {} characters are drawn", name(),
                         text_.size(), TextGenerator::kMaxGlyphs);
        }
    }
    return generator_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    // Written as a negated >= so that a NaN size is rejected along with a negative one.
    if (!(r.width() >= 0) || !(r.height() >= 0) || text_.empty() || fontSize_ <= 0) return;
    const Color32 tint(color());
    const TextGenerator& g = cachedTextGenerator();
    // The pivot offset is in the generated positions already (the rect is centred on the pivot).
    for (const GlyphQuad& q : g.quads()) {
        Color32 c = q.color;
        // Tag colours replace the text's colour, but its alpha still fades the whole text.
        c.a = static_cast<std::uint8_t>(static_cast<int>(c.a) * tint.a / 255);
        vh.AddQuad(q.min, q.max, c, q.uvMin, q.uvMax);
    }
}

float Text::preferredWidth() const {
    if (const Font* font = drawFont(); !widthValid_ || font != measureFont_) {
        measureFont_ = font;
        // Zero extents do no harm, because the width is measured without wrapping.
        preferredWidth_ = fontSize_ > 0 ? measure_.GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero)) : 0.0f;
        widthValid_ = true;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const float width = GetPixelAdjustedRect().width();
    // The height depends on where lines wrap, so the cached value holds only for the width it was
    // measured at.
    if (const Font* font = drawFont(); !heightValid_ || width != heightForWidth_ || font != heightFont_) {
        heightFont_ = font;
        preferredHeight_ = fontSize_ > 0 ? measure_.GetPreferredHeight(text_, GetGenerationSettings(Vector2(width, 0))) : 0.0f;
        heightValid_ = true;
        heightForWidth_ = width;
    }
    return preferredHeight_;
}

}  // namespace Engine::UI
