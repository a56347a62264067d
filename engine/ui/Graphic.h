#pragma once
// Graphic: the base of everything the interface draws (images, raw images, texts). A graphic makes its
// geometry in its rect's own space (OnPopulateMesh), remade when the rect or one of its properties changes;
// the interface system draws it every frame in hierarchy order, tinted by its canvas renderer and the canvas
// groups above it and clipped by the masks above it.
//
// CanvasRenderer is the per-graphic draw state (a colour and an alpha multiplied in at draw time, as the
// cross-fades and button transitions use), and the graphic's place in the last drawn frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/VertexHelper.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;
}  // namespace Engine

namespace Engine::UI {

class CanvasRenderer {
public:
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Set when the graphic lay outside every mask in the last drawn frame (not drawn, not hit).
    bool cull() const { return cull_; }
    void SetCull(bool c) { cull_ = c; }
    // Draw order within its canvas in the last drawn frame; −1 before it was first drawn.
    int absoluteDepth() const { return depth_; }
    // Alpha of the canvas groups above it in the last drawn frame.
    float GetInheritedAlpha() const { return inheritedAlpha_; }

    void EngineSetDrawn(int depth, float inheritedAlpha, bool culled) {
        depth_ = depth;
        inheritedAlpha_ = inheritedAlpha;
        cull_ = culled;
    }
    void EngineClearDrawn() { depth_ = -1; }

private:
    Color color_ = Color::white;
    bool cull_ = false;
    int depth_ = -1;
    float inheritedAlpha_ = 1.0f;
};

class Graphic : public Behaviour {
    ENGINE_COMPONENT(Graphic)
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color color() const { return color_; }
    virtual void SetColor(const Color& color);
    // Takes part in pointer raycasts.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Grows (x left, y bottom, z right, w top) or shrinks (negative) the area that catches the pointer.
    Vector4 raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(const Vector4& padding) { raycastPadding_ = padding; }
    // Null: the interface default.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // The texture the batch binds (null: white).
    virtual const Texture* mainTexture() const { return nullptr; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;
    CanvasRenderer& canvasRenderer() { return renderer_; }
    const CanvasRenderer& canvasRenderer() const { return renderer_; }
    int depth() const { return renderer_.absoluteDepth(); }

    // Fades the canvas renderer's colour (or alpha) to the target over duration seconds (0: at once), on
    // game time or real time.
    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isFading() const { return fade_.active; }

    void SetAllDirty() { SetVerticesDirty(); }
    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() {}
    void SetLayoutDirty() {}
    virtual void SetNativeSize() {}

    // The screen point is on this graphic (its rect and padding) and every raycast filter above lets it
    // through (masks, canvas groups, the image's alpha test); stops at a canvas that sorts on its own.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;
    Rect GetPixelAdjustedRect() const;

    // Engine use: the geometry (remade when needed) and the cross-fade step.
    const VertexHelper& EngineGeometry();
    void EngineStepFade(float deltaTime, float unscaledDeltaTime);

protected:
    // Default: one quad over the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // True when the geometry must be made again although nothing marked it (the text's atlas changed with the
    // canvas's scale).
    virtual bool GeometryOutdated() const { return false; }
    void OnEngineAttached() override;
    void OnEngineDisable() override;
    void OnEngineParentChanged() override { canvasKnown_ = false; }

private:
    struct Fade {
        bool active = false;
        Color from, to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool unscaled = true;
        bool alpha = true, rgb = true;
    };
    void ApplyFade(float t);

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Vector4 raycastPadding_{0, 0, 0, 0};
    std::shared_ptr<Material> material_;
    CanvasRenderer renderer_;
    VertexHelper geometry_;
    bool verticesDirty_ = true;
    std::uint64_t builtRectVersion_ = 0;
    mutable Ref<Canvas> canvas_;
    mutable bool canvasKnown_ = false;
    Fade fade_;
};

// A graphic that masks (Mask, RectMask2D) above it can clip.
class MaskableGraphic : public Graphic {
    ENGINE_COMPONENT(MaskableGraphic)
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

private:
    bool maskable_ = true;
};

}  // namespace Engine::UI
