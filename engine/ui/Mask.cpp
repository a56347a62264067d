/*
 * Decides where a mask lets pointer hits through, and for Mask whether masking is in effect. Both
 * classes look up their rect on the game object at each call instead of caching it, and when
 * disabled they accept every point.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void Mask::OnEngineAttached() { RectTransform::Ensure(gameObject()); }

Graphic* Mask::graphic() const { return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr; }

RectTransform* Mask::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Needs a live graphic as well as the mask itself, whereas the raycast test below looks only at
// the mask and its rect.
bool Mask::MaskEnabled() const {
    const Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(const Vector2& p, const Camera* camera) const {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), p, camera);
}

void RectMask2D::OnEngineAttached() { RectTransform::Ensure(gameObject()); }

RectTransform* RectMask2D::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Padding shrinks the rect in the order left, bottom, right, top; negative values enlarge it.
Rect RectMask2D::canvasRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return Rect::zero;
    const Rect r = rt->rect();
    return Rect::MinMaxRect(r.xMin() + padding_.x, r.yMin() + padding_.y, r.xMax() - padding_.z, r.yMax() - padding_.w);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& p, const Camera* camera) const {
    if (!isActiveAndEnabled()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), p, camera, local)) return false;
    const Rect r = canvasRect();
    // Padding larger than the rect turns it inside out and so rejects every point: width 100 with
    // 60 on both sides leaves -20. Points exactly on an edge count as inside.
    return r.width() >= 0 && r.height() >= 0 && local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() &&
           local.y <= r.yMax();
}

}  // namespace Engine::UI
