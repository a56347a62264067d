#pragma once
// Text: a string drawn in its rect with a font (DejaVu Sans by default), size, colour, alignment, wrapping,
// line spacing and rich-text tags (see TextGenerator). The size is one em in the canvas's units; the glyphs
// come from the font baked at that size times the canvas's scale, so they are sharp on the screen. Without a
// font (none set, or one that failed to load) the default font is used and a warning logged once. Its preferred size (one line per explicit break
// for the width; wrapped at the rect's width for the height) is what layout groups and fitters use.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>

namespace Engine {
class Font;
}

namespace Engine::UI {

class Text : public MaskableGraphic, public ILayoutElement {
    ENGINE_COMPONENT(Text)
public:
    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return text_; }
    virtual void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    // 0..1000 (0 draws nothing).
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool value) { alignByGeometry_ = value; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);

    // The layout for the current rect (made when needed).
    const TextGenerator& cachedTextGenerator();
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    // The font in use (the default one when none is set).
    const Font* activeFont() const;
    // That font as baked for the size the text has on the screen: its glyphs and atlas are the ones drawn.
    const Font* drawFont() const;
    const Texture* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool GeometryOutdated() const override;

private:
    void Changed();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    TextGenerator generator_;
    bool generatorValid_ = false;
    Vector2 generatorExtents_;
    const Font* generatorFont_ = nullptr;
    mutable TextGenerator measure_;
    mutable bool widthValid_ = false;
    mutable float preferredWidth_ = 0;
    mutable const Font* measureFont_ = nullptr;
    mutable bool heightValid_ = false;
    mutable float heightForWidth_ = -1;
    mutable float preferredHeight_ = 0;
    mutable const Font* heightFont_ = nullptr;
    mutable bool warnedFont_ = false;
    mutable bool warnedLength_ = false;
};

}  // namespace Engine::UI
