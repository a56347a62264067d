/*
 * Turns a held finger into a pair of virtual axis values. A press stores the finger's id and
 * position and starts the drag, and Update moves the thumb and base and writes the axes only while
 * that drag lasts. Release, a focus change and disabling all end it through ResetJoyPad.
 */
#include "game/camera/JoyPad.h"

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Game::Character {

using Engine::Vector3;

namespace {

Vector3 Flat(const Engine::Vector2& p) { return Vector3(p.x, p.y, 0.0f); }

}  // namespace

void JoyPad::Awake() { CacheStart(); }

void JoyPad::CacheStart() {
    // The positions are read once only: after a drag they are no longer the resting ones, and a
    // second read would store a wrong start.
    if (cached) return;
    cached = true;
    if (Engine::GameObject* t = Thumb.Get()) {
        thumbTransform = t->transform();
        thumbRectTransform = t->GetComponent<Engine::RectTransform>();
    }
    if (Engine::GameObject* b = Base.Get()) {
        baseTransform = b->transform();
        baseRectTransform = b->GetComponent<Engine::RectTransform>();
    }
    if (auto* r = thumbRectTransform.Get()) thumbStartPosition = Vector3(r->anchoredPosition().x, r->anchoredPosition().y, 0);
    if (auto* r = baseRectTransform.Get()) baseStartPosition = Vector3(r->anchoredPosition().x, r->anchoredPosition().y, 0);
}

void JoyPad::Start() { FirstFrame(); }

void JoyPad::FirstFrame() {
    // A press point other than zero is kept, so a press that came earlier is not overwritten by
    // the thumb's position.
    if (onDownPosition.x != 0.0f || onDownPosition.y != 0.0f || onDownPosition.z != 0.0f) return;
    if (Engine::Transform* t = thumbTransform.Get()) onDownPosition = previousTouchPos = t->position();
}

void JoyPad::OnEnable() {
    useX = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyHorizontal;
    useY = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyVertical;
    WidgetAxis::RegisterPair(horizontalVirtualAxis, verticalVirtualAxis, HorizontalAxisName, VerticalAxisName, useX, useY);
    maxScreenSide = WidgetAxis::MaxScreenSide();
}

void JoyPad::OnDisable() {
    // The reset writes zero through the axes, so it has to come before they are removed.
    ResetJoyPad();
    horizontalVirtualAxis.Remove();
    verticalVirtualAxis.Remove();
}

void JoyPad::OnApplicationFocus(bool) { ResetJoyPad(); }

void JoyPad::OnPointerDown(Engine::EventSystems::PointerEventData& eventData) {
    hasPointer = true;
    lastPointerPosition = Flat(eventData.position());
    if (Engine::Transform* t = thumbTransform.Get()) t->SetPosition(lastPointerPosition);
    if (Engine::Transform* b = baseTransform.Get()) b->SetPosition(lastPointerPosition);
    dragging_ = true;
    id = eventData.pointerId();
    // In the Absolute style the press point stays where it was; the other styles move it to the
    // finger.
    if (PadControlStyle != ControlStyle::Absolute) onDownPosition = previousTouchPos = lastPointerPosition;
}

void JoyPad::OnPointerUp(Engine::EventSystems::PointerEventData&) { ResetJoyPad(); }

void JoyPad::ResetJoyPad() {
    CacheStart();
    hasPointer = false;
    if (auto* r = thumbRectTransform.Get()) r->SetAnchoredPosition({thumbStartPosition.x, thumbStartPosition.y});
    if (auto* r = baseRectTransform.Get()) r->SetAnchoredPosition({baseStartPosition.x, baseStartPosition.y});
    id = -1;
    dragging_ = false;
    WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, zeroVec);
}

void JoyPad::ResetJoypadPosition() {
    CacheStart();
    if (auto* r = thumbRectTransform.Get()) r->SetAnchoredPosition({thumbStartPosition.x, thumbStartPosition.y});
    if (auto* r = baseRectTransform.Get()) r->SetAnchoredPosition({baseStartPosition.x, baseStartPosition.y});
}

Vector3 JoyPad::PointerPosition() const {
    if (!hasPointer) return onDownPosition;
    Vector3 p;
    return WidgetAxis::FingerPosition(id, p) ? p : lastPointerPosition;
}

float JoyPad::ClampTwoSided(float subject, float maximum, float lowerLimit) {
    if (lowerLimit >= 1.0f || lowerLimit < 0.0f || maximum < 1.0f) return 0.0f;
    // The dead zone is cut off and the rest stretched back over the full range. With maximum 100
    // and lowerLimit 0.2, a subject of 60 gives 60 − 20 = 40, then 40 / 0.8 = 50; 15 gives 0, and
    // 100 still gives 100.
    const float magnitude = Engine::Mathf::Clamp(std::fabs(subject) - lowerLimit * maximum, 0.0f, (1.0f - lowerLimit) * maximum);
    return (subject < 0.0f ? -magnitude : magnitude) / (1.0f - lowerLimit);
}

Vector3 JoyPad::DeadZoneValue(const Vector3& v) const {
    const float range = static_cast<float>(MovementRange);
    if (range < 1.0f) return zeroVec;
    return Vector3(ClampTwoSided(v.x, range, JoySensitivityLimit) / range,
                   ClampTwoSided(v.y, range, JoySensitivityLimit) / range, 0.0f);
}

void JoyPad::Update() {
    // Leaving here writes nothing: the axes hold their last values until ResetJoyPad zeroes them.
    if (!dragging_ || !(UseJoy || UsePad)) return;
    Engine::Transform* thumb = thumbTransform.Get();
    Engine::Transform* base = baseTransform.Get();
    if (hasPointer) {
        Vector3 p;
        if (WidgetAxis::FingerPosition(id, p)) lastPointerPosition = p;
    }
    updinputPosition = PointerPosition();
    const float range = static_cast<float>(MovementRange);

    // The thumb follows the finger; the base follows the thumb beyond the range and stays on screen.
    updvector = zeroVec;
    if (thumb && base) {
        const Vector3 basePos = base->position();
        // An unused axis takes the base's own coordinate, so the finger can't move the thumb along
        // it.
        updPos = Vector3(useX ? updinputPosition.x : basePos.x, useY ? updinputPosition.y : basePos.y, 0.0f);
        thumb->SetPosition(updPos);
        updvector = thumb->localPosition() - base->localPosition();
        updlocalPosition = base->localPosition();
        // Along x with a range of 100, a base at −500 and a thumb at −350 are 150 apart, so the
        // base moves to −450. updvector keeps the 150, which DeadZoneValue later caps at full
        // deflection.
        if (updvector.magnitude() > range) updlocalPosition = thumb->localPosition() - updvector.normalized() * range;
        const float w = static_cast<float>(Engine::Screen::width());
        const float h = static_cast<float>(Engine::Screen::height());
        // Local x is held between −(w − range) and −range: with w = 1920 and range 100, from −1820
        // to −100. Local y is held between range and h − range.
        updlocalPosition.x = -Engine::Mathf::Clamp(-updlocalPosition.x, range, w - range);
        updlocalPosition.y = Engine::Mathf::Clamp(updlocalPosition.y, range, h - range);
        base->SetLocalPosition(updlocalPosition);
    }

    if (UsePad) {
        const Vector3 d = WidgetAxis::PadDelta(PadControlStyle, updinputPosition, onDownPosition, previousTouchPos, maxScreenSide);
        pointerDelta_ = d;
        // With the stick on, a resting finger falls through to the thumb's offset. With it off,
        // the zero is written too, so the axes don't keep an old motion.
        if (!UseJoy || d.x != 0.0f || d.y != 0.0f) {
            WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, d * Multipler);
            return;
        }
    }
    getJoyzero = DeadZoneValue(updvector) * JoySensitivity;
    pointerDelta_ = getJoyzero;
    WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, getJoyzero * Multipler);
}

}  // namespace Game::Character
