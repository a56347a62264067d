#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine::UI {

using EventSystems::PointerEventData;

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::ClampValue(float input) const {
    if (!std::isfinite(input)) input = minValue_;
    const float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
    float v = Mathf::Clamp(input, lo, hi);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(v);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get(); fill && fill->parentRect()) {
        Vector2 min = Vector2::zero, max = Vector2::one;
        auto* image = fill->gameObject()->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverse()) {
            min[a] = 1.0f - n;
        } else {
            max[a] = n;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect_.Get(); handle && handle->parentRect()) {
        Vector2 min = Vector2::zero, max = Vector2::one;
        min[a] = max[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button() == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(PointerEventData& e, const Camera* camera) {
    RectTransform* handle = handleRect_.Get();
    RectTransform* fill = fillRect_.Get();
    RectTransform* clickRect = handle ? handle->parentRect() : nullptr;
    if (!clickRect && fill) clickRect = fill->parentRect();
    if (!clickRect) return;
    const Rect r = clickRect->rect();
    const int a = axis();
    if (!(r.size()[a] > 0)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, e.position(), camera, local)) return;
    local -= r.position();
    const float v = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
    SetNormalizedValue(reverse() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.Get();
    const Vector2 pressPoint = e.pointerPressRaycast().screenPosition;
    if (handle && handle->parentRect() &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, pressPoint, e.enterEventCamera())) {
        // Grabbed by the handle: keep the grip point under the finger.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, pressPoint, e.pressEventCamera(), local))
            offset_ = local;
    } else {
        UpdateDrag(e, e.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    UpdateDrag(e, e.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.SetUseDragThreshold(false); }

void Slider::OnEngineEnable() {
    Selectable::OnEngineEnable();
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace Engine::UI
