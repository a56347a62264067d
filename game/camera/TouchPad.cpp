/*
 * Turns one held finger into two virtual axes. A press stores the pointer id and the starting
 * points, Update then writes the finger's scaled motion while the hold lasts, and release or
 * disabling ends it. OnEnable settles the used directions and the screen side that Update relies
 * on.
 */
#include "game/camera/TouchPad.h"

namespace Game::Character {

using Engine::Vector3;

void TouchPad::OnEnable() {
    useX = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyHorizontal;
    useY = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyVertical;
    WidgetAxis::RegisterPair(horizontalVirtualAxis, verticalVirtualAxis, HorizontalAxisName, VerticalAxisName, useX, useY);
    maxScreenSide = WidgetAxis::MaxScreenSide();
}

void TouchPad::OnDisable() {
    dragging_ = false;
    hasPointer = false;
    horizontalVirtualAxis.Remove();
    verticalVirtualAxis.Remove();
}

void TouchPad::OnPointerDown(Engine::EventSystems::PointerEventData& eventData) {
    dragging_ = true;
    hasPointer = true;
    pointerId = eventData.pointerId();
    lastInput = Vector3(eventData.position().x, eventData.position().y, 0.0f);
    // Both points start at the press, so the first Look or Swipe delta is not a jump from where
    // the previous hold ended.
    if (ControlType != ControlStyle::Absolute) onDownPosition = previousTouchPos = lastInput;
}

void TouchPad::OnPointerUp(Engine::EventSystems::PointerEventData&) {
    hasPointer = false;
    dragging_ = false;
    WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, Vector3::zero);
}

void TouchPad::Update() {
    if (!dragging_) return;
    Vector3 p;
    // If the finger is not among this frame's touches, lastInput stays and Look gives zero.
    if (hasPointer && WidgetAxis::FingerPosition(pointerId, p)) lastInput = p;
    const Vector3 input = lastInput;
    const Vector3 d = WidgetAxis::PadDelta(ControlType, input, onDownPosition, previousTouchPos, maxScreenSide);
    pointerDelta_ = d;
    WidgetAxis::WritePair(horizontalVirtualAxis, verticalVirtualAxis, useX, useY, d * Sensitivity);
}

}  // namespace Game::Character
