#pragma once
// Image: draws a sprite (or plain colour) in its rect: stretched (Simple, optionally keeping the sprite's
// aspect), nine-sliced by the sprite's border (Sliced), repeated (Tiled) or partly filled (Filled:
// horizontally, vertically or radially over 90, 180 or 360 degrees, from fillOrigin, clockwise or not).
// With alphaHitTestMinimumThreshold above 0, pointers pass through where the sprite is more transparent
// than that.
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Shown instead of sprite while set (selectable sprite swaps use it).
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite(); }

    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    // The value of the origin enumeration of the fill method.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float alphaHitTestMinimumThreshold() const { return alphaHitTest_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitTest_ = threshold; }
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    // Canvas units per sprite pixel.
    float pixelsPerUnit() const;

    // The rect becomes the sprite's size (anchors joined).
    void SetNativeSize() override;
    const Texture* mainTexture() const override;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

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

private:
    Rect DrawingRect() const;
    void Simple(VertexHelper& vh, const Rect& r) const;
    void Sliced(VertexHelper& vh, const Rect& r) const;
    void Tiled(VertexHelper& vh, const Rect& r) const;
    void Filled(VertexHelper& vh, const Rect& r) const;
    Vector4 Border() const;  // in canvas units, shrunk to fit the rect

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float alphaHitTest_ = 0.0f;
    float ppuMultiplier_ = 1.0f;
};

}  // namespace Engine::UI
