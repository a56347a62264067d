#pragma once
// Masks clip what is drawn under them to their rect and refuse pointers outside it. Mask needs a graphic on
// its object (drawn unless showMaskGraphic is off); RectMask2D needs none and can be padded inwards. Both clip
// to the screen rectangle around their rect (a rotated mask clips to its bounding box).
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/CanvasRaycastFilter.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class Graphic;

class Mask : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(Mask)
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

protected:
    void OnEngineAttached() override;

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(RectMask2D)
public:
    // Inwards from the edges: x left, y bottom, z right, w top.
    Vector4 padding() const { return padding_; }
    void SetPadding(const Vector4& p) { padding_ = p; }
    RectTransform* rectTransform() const;
    // The clipping rect in the mask's own space.
    Rect canvasRect() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

protected:
    void OnEngineAttached() override;

private:
    Vector4 padding_{0, 0, 0, 0};
};

}  // namespace Engine::UI
