#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine::UI {

using EventSystems::PointerEventData;

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}
void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Scrollbar::SetSize(float s) {
    size_ = std::isfinite(s) ? Mathf::Clamp01(s) : 0.0f;
    UpdateVisuals();
}
void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = n < 0 ? 0 : n;
    Set(value_, true);
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = value_;
    if (steps_ > 1) v = Mathf::Round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float before = value();
    value_ = std::isfinite(input) ? Mathf::Clamp01(input) : 0.0f;
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (!handle || !handle->parentRect()) return;
    const int a = axis();
    Vector2 min = Vector2::zero, max = Vector2::one;
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    if (reverse()) {
        min[a] = 1.0f - movement - size_;
        max[a] = 1.0f - movement;
    } else {
        min[a] = movement;
        max[a] = movement + size_;
    }
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button() == PointerEventData::InputButton::Left;
}

void Scrollbar::UpdateDrag(PointerEventData& e) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* container = handle ? handle->parentRect() : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, e.position(), e.pressEventCamera(), local)) return;
    const Rect cr = container->rect();
    const Vector2 handleCentre = local - offset_ - cr.position();
    const Vector2 handleCorner = handleCentre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = cr.size()[a] * (1.0f - size_);
    if (remaining <= 0) return;
    const float v = handleCorner[a] / remaining;
    SetValue(Mathf::Clamp01(reverse() ? 1.0f - v : v));
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    RectTransform* handle = handleRect_.Get();
    if (!handle || RectTransformUtility::RectangleContainsScreenPoint(handle, e.position(), e.enterEventCamera())) return;
    // A press on the track moves a page toward it.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position(), e.pressEventCamera(), local)) return;
    const float along = axis() == 0 ? local.x : local.y;
    const float change = along < 0 ? size_ : -size_;
    SetValue(value() + (reverse() ? change : -change));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.Get();
    if (!handle) return;
    const Vector2 press = e.pointerPressRaycast().screenPosition;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, press, e.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, press, e.pressEventCamera(), local))
            offset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    UpdateDrag(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.SetUseDragThreshold(false); }

void Scrollbar::OnEngineEnable() {
    Selectable::OnEngineEnable();
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace Engine::UI
