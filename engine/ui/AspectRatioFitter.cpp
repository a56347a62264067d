/*
 * Drives the size of its rect from one ratio, all in the vertical layout pass: SetLayoutHorizontal
 * is empty and SetLayoutVertical calls UpdateRect, so width and height are both settled there.
 * Enabling registers the fitter with the interface system and disabling takes it out again. The
 * mode and ratio setters only store, so a change shows at the next layout pass.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UISystem.h"

#include <cmath>

namespace Engine::UI {

void AspectRatioFitter::OnEngineAttached() { RectTransform::Ensure(gameObject()); }
void AspectRatioFitter::OnEngineEnable() { Detail::UISystem::Get().AddLayoutController(this); }
void AspectRatioFitter::OnEngineDisable() {
    if (auto* s = Detail::UISystem::Find()) s->RemoveLayoutController(this);
}

void AspectRatioFitter::SetAspectRatio(float r) {
    // NaN and infinity become 1. The lower bound keeps the ratio above zero, which UpdateRect
    // needs when it divides by it.
    ratio_ = std::isfinite(r) ? Mathf::Clamp(r, 0.001f, 1000.0f) : 1.0f;
}

void AspectRatioFitter::UpdateRect() {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->rect();
    switch (mode_) {
        case AspectMode::None: return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height() * ratio_);
            return;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width() / ratio_);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rect->parentRect();
            const Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero;
            // With a 200 x 100 parent and ratio 1, FitInParent takes the else branch: x = 100 -
            // 200 = -100, giving 100 x 100. EnvelopeParent takes the first: y = 200 - 100 = 100,
            // giving 200 x 200. Without a parent both deltas stay 0.
            Vector2 sizeDelta = Vector2::zero;
            // Anchors stretched over the parent, so size delta is what the rect differs from it.
            if ((parentSize.y * ratio_ < parentSize.x) ^ (mode_ == AspectMode::FitInParent))
                sizeDelta.y = parentSize.x / ratio_ - parentSize.y;
            else
                sizeDelta.x = parentSize.y * ratio_ - parentSize.x;
            if (rect->anchorMin() != Vector2::zero) rect->SetAnchorMin(Vector2::zero);
            if (rect->anchorMax() != Vector2::one) rect->SetAnchorMax(Vector2::one);
            if (rect->anchoredPosition() != Vector2::zero) rect->SetAnchoredPosition(Vector2::zero);
            const Vector2 current = rect->sizeDelta();
            if (current.x != sizeDelta.x || current.y != sizeDelta.y) rect->SetSizeDelta(sizeDelta);
            return;
        }
    }
}

}  // namespace Engine::UI
