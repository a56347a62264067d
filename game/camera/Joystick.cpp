/*
 * Converts touches into a pair of axis values, driven by events and not by a frame step. Drags,
 * and presses on a static stick, go through Drag, which places the thumb and writes the axes.
 * Letting go and focus changes go through Release. Between events the axes keep the values last
 * written.
 */
#include "game/camera/Joystick.h"

#include "game/foundation/GamePlayManager.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Game::Character {

using Engine::Vector3;
using Game::GlobalComponent::GamePlayManager;

void Joystick::Awake() {
    if (Engine::GameObject* t = Thumb.Get()) {
        _thumbTransform = t->transform();
        thumbRectTransform = t->GetComponent<Engine::RectTransform>();
    }
    if (Engine::GameObject* b = Base.Get()) {
        _baseTransform = b->transform();
        baseRectTransform = b->GetComponent<Engine::RectTransform>();
    }
    auto* thumbRect = thumbRectTransform.Get();
    auto* baseRect = baseRectTransform.Get();
    if (thumbRect && baseRect) {
        thumbStartPosition = Vector3(thumbRect->anchoredPosition().x, thumbRect->anchoredPosition().y, 0.0f);
        baseStartPosition = Vector3(baseRect->anchoredPosition().x, baseRect->anchoredPosition().y, 0.0f);
    }
}

void Joystick::OnEnable() {
    useX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    useY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    WidgetAxis::RegisterPair(horizontalVirtualAxis, verticalVirtualAxis, horizontalAxisName, verticalAxisName, useX, useY);
    RestoreStart();
}

void Joystick::OnDisable() {
    // The zero has to be written while the axes are still registered.
    WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, calV3zero);
    RestoreStart();
    horizontalVirtualAxis.Remove();
    verticalVirtualAxis.Remove();
}

void Joystick::RestoreStart() {
    if (auto* r = thumbRectTransform.Get()) r->SetAnchoredPosition({thumbStartPosition.x, thumbStartPosition.y});
    if (auto* r = baseRectTransform.Get()) r->SetAnchoredPosition({baseStartPosition.x, baseStartPosition.y});
}

// Pointer-up and end-drag can both arrive for one touch; running twice is harmless, since it only
// sets fixed positions and zeros.
void Joystick::Release() {
    RestoreStart();
    WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, calV3zero);
}

void Joystick::OnPointerDown(Engine::EventSystems::PointerEventData& eventData) {
    // A static stick answers the press itself, so touching it off centre deflects it at once. A
    // free stick starts with no offset and writes no axis until a drag arrives.
    if (StaticPosition) {
        Drag(eventData.position());
        return;
    }
    const Vector3 p(eventData.position().x, eventData.position().y, 0.0f);
    if (Engine::Transform* t = _thumbTransform.Get()) t->SetPosition(p);
    if (Engine::Transform* b = _baseTransform.Get()) b->SetPosition(p);
}

void Joystick::OnDrag(Engine::EventSystems::PointerEventData& eventData) { Drag(eventData.position()); }
void Joystick::OnPointerUp(Engine::EventSystems::PointerEventData&) { Release(); }
void Joystick::OnEndDrag(Engine::EventSystems::PointerEventData&) { Release(); }
void Joystick::OnApplicationFocus(bool) { Release(); }

void Joystick::Drag(const Engine::Vector2& touch) {
    Engine::Transform* thumb = _thumbTransform.Get();
    Engine::Transform* base = _baseTransform.Get();
    if (!thumb || !base) return;
    const float range = static_cast<float>(MovementRange);
    const Vector3 basePos = base->position();
    calInV3 = Vector3(useX ? touch.x : basePos.x, useY ? touch.y : basePos.y, 0.0f);
    thumb->SetPosition(calInV3);
    calV3vector = thumb->localPosition() - base->localPosition();
    // This is taken before the vector is shortened below, because the axes are limited one by one
    // and the thumb by length. With range 100 and an offset of (80, 80), about 113 long, the thumb
    // stops near (70.7, 70.7) while the raw axis values are 0.8 each.
    const Vector3 clamped(Engine::Mathf::Clamp(calV3vector.x, -range, range),
                          Engine::Mathf::Clamp(calV3vector.y, -range, range), 0.0f);
    if (calV3vector.magnitude() > range) calV3vector = calV3vector.normalized() * range;
    thumb->SetLocalPosition(base->localPosition() + calV3vector);

    // The curve sees only the size and the sign is put back afterwards, so both directions respond
    // alike and the curve needs to cover only 0 to 1.
    const auto curve = [&](float v) { return (v >= 0.0f ? 1.0f : -1.0f) * InputModefaer.Evaluate(std::fabs(v)); };
    // A range of zero yields zeros instead of a division by zero.
    const Vector3 raw = range > 0.0f ? clamped / range : calV3zero;
    const Vector3 out(curve(raw.x), curve(raw.y), 0.0f);
    WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, out);
    if (DebugLog && GamePlayManager::ShowDebugs)
        Engine::Log::Debug("{:.3f} -> {:.3f}, {:.3f} -> {:.3f}", raw.x, out.x, raw.y, out.y);
}

}  // namespace Game::Character
