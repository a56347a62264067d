/*
 * Lays out text as world-space quads for each camera and works out the matching local box.
 * UnitsPerPixel() feeds both the box and the drawn glyphs, so they scale together. Setters that
 * affect layout bump geometry_ to report that the box may have changed; only SetText() skips this
 * for an equal value.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GeometryBuilders.h"

#include <algorithm>

namespace Engine {

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++geometry_;
}

const std::shared_ptr<Font>& TextMesh::font() const { return font_ ? font_ : Font::Default(); }

void TextMesh::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    ++geometry_;
}

void TextMesh::SetFontSize(int size) {
    // Negative sizes become 0, which UnitsPerPixel() reads as the default of 13.
    fontSize_ = std::max(size, 0);
    ++geometry_;
}

void TextMesh::SetCharacterSize(float size) {
    characterSize_ = size;
    ++geometry_;
}

void TextMesh::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    ++geometry_;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    anchor_ = anchor;
    ++geometry_;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    ++geometry_;
}

std::shared_ptr<Material> TextMesh::DefaultMaterial() const {
    // Shared by text meshes without a material of their own, whatever their font; CollectDraws()
    // therefore sets the font's texture on the draw item.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Hidden/Text");
        m->SetName("Font Material");
        return m;
    }();
    return material;
}

float TextMesh::UnitsPerPixel() const {
    const float size = static_cast<float>(fontSize_ > 0 ? fontSize_ : 13);
    return characterSize_ * size * 0.1f / std::max(font()->lineHeight(), 1.0f);
}

Bounds TextMesh::localBounds() const {
    const Font& f = *font();
    const Vector2 measure = f.MeasureText(text_);
    const float k = UnitsPerPixel();
    // measure.x is scaled as pixels, while measure.y counts lines and needs the line height and
    // spacing first.
    const float w = measure.x * k, h = measure.y * f.lineHeight() * lineSpacing_ * k;
    // Anchors are numbered row by row, three to a row. MiddleRight is 5, so column 2 and row 1:
    // the block starts at -w and its top is at h / 2.
    const int column = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
    const float x0 = column == 0 ? 0.0f : (column == 1 ? -w * 0.5f : -w);
    const float yTop = row == 0 ? 0.0f : (row == 1 ? h * 0.5f : h);
    return Bounds(Vector3(x0 + w * 0.5f, yTop - h * 0.5f, 0), Vector3(w, h, 0));
}

void TextMesh::CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) {
    if (text_.empty()) return;
    const Font& f = *font();
    const std::uint32_t firstVertex = out.BeginDynamic();
    const std::uint32_t firstIndex = out.indexMark();
    // The anchor and alignment are cast by number, so both pairs of enums must keep the same
    // order.
    Detail::BuildText(f, text_, UnitsPerPixel(), lineSpacing_, static_cast<Detail::TextAnchorPoint>(anchor_),
                              static_cast<Detail::TextAlign>(alignment_), localToWorld(), Color32(color_),
                              out.vertices(), out.indices());
    if (auto* item = out.EndDynamic(firstVertex, firstIndex, *MaterialAt(0),
                                    Vector3::Distance(view.position, bounds().center()), sortingOrder()))
        item->mainTexture = f.texture().get();
}

}  // namespace Engine
