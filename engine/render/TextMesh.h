/*
 * Declares a renderer whose quads come from a string, a font and layout settings, with no stored
 * mesh. Layout setters advance a counter that geometryStamp() returns, and the base class uses
 * that stamp to tell when its world box is out of date. Drawing reads the current fields anew for
 * each camera.
 */
#pragma once
// 3-D text in the object's XY plane. One line is characterSize * fontSize / 10 world units high
// (fontSize 0 means 13, so the default text is about 1.3 units a line); anchor places the block, alignment
// the lines within it.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace Engine {

class Font;

// The order matters: localBounds() gets the column from the value modulo 3 and the row from the
// value divided by 3.
enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Renderer {
    ENGINE_COMPONENT(TextMesh)
public:
    TextMesh() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Gives the default font while none is set; font_ itself stays null.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor);
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    Color color() const { return color_; }
    // Leaves the stamp alone, because colour cannot change the box and is read at draw time.
    void SetColor(const Color& color) { color_ = color; }

    Bounds localBounds() const override;
    std::uint64_t geometryStamp() const override { return geometry_; }
    void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    // World units per font pixel before the object's own transform is applied.
    float UnitsPerPixel() const;

    std::string text_ = "Hello World";
    std::shared_ptr<Font> font_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    Color color_ = Color::white;
    // Any new setter that alters the text's extent must advance this too, or culling keeps using
    // the old box.
    std::uint64_t geometry_ = 1;
};

}  // namespace Engine
