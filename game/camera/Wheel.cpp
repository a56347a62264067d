/*
 * Turns a finger's path around a movable centre into a clamped steering angle and writes that
 * angle, as a share of its limit, to a virtual axis. Awake measures the wheel, a press sets the
 * centre, DragTo adds up angle steps, and FixedUpdate draws the angle and eases it to zero once
 * released. _isSteering links them: while it is set the easing stays off.
 */
#include "game/camera/Wheel.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Game::Character {

using Engine::Vector3;

void Wheel::Awake() {
    Engine::GameObject* image = WheelImage.Get();
    if (!image) return;
    wheelTransform = image->GetComponent<Engine::RectTransform>();
    Engine::Transform* t = image->transform();
    _startPos = _wheelStartPos = t->position();
    // World pixels per local unit of the image's parent: move by (1,1,1) and measure, then undo.
    const Vector3 local = t->localPosition();
    t->SetPosition(_startPos + Vector3::one);
    const float localChange = (t->localPosition() - local).magnitude();
    t->SetPosition(_startPos);
    // If the parent is scaled by 2, the move changes each local coordinate by 0.5, so the ratio is
    // 2 and a rect 200 high has radius 200.
    const float scaleRatio = localChange > 0.0f ? Vector3::one.magnitude() / localChange : 1.0f;
    const float height = wheelTransform ? wheelTransform->rect().height() : 0.0f;
    _wheelRadius = height * 0.5f * scaleRatio;
}

void Wheel::OnEnable() {
    horizontalVirtualAxis.Register(horizontalAxisName);
    _isSteering = false;
}

void Wheel::OnDisable() { horizontalVirtualAxis.Remove(); }

void Wheel::UpdateVirtualAxes(float value) { horizontalVirtualAxis.Update(value / MaxMinRotationAngle); }

void Wheel::OnPointerDown(Engine::EventSystems::PointerEventData& eventData) {
    const Vector3 touch(eventData.position().x, eventData.position().y, 0.0f);
    const Vector3 dir = WidgetAxis::NormalizedOrZero(touch - _startPos);
    // The centre lies one radius from the finger toward the resting place: resting at x 300 with
    // radius 100, a touch at x 500 on the same height puts it at x 400.
    _tempWheelPos = touch - dir * _wheelRadius;
    if (Engine::GameObject* image = WheelImage.Get()) image->transform()->SetPosition(_tempWheelPos);
    DragTo(eventData.position());
}

void Wheel::OnDrag(Engine::EventSystems::PointerEventData& eventData) { DragTo(eventData.position()); }

void Wheel::DragTo(const Engine::Vector2& touch) {
    const Vector3 dir = WidgetAxis::NormalizedOrZero(Vector3(touch.x, touch.y, 0.0f) - _tempWheelPos);
    // A finger on the centre gives no direction and turns nothing.
    if (dir.x == 0.0f && dir.y == 0.0f) return;
    const float a = std::atan(dir.y / dir.x) * Engine::Mathf::Rad2Deg;
    float previous = _angleNew;
    if (!_isSteering) {
        _isSteering = true;
        // The first angle of a hold is just the reference, so gripping the rim turns nothing.
        previous = a;
    }
    _angleOld = previous;
    _angleNew = a;
    float step = a - previous;
    // Crossing the vertical flips the arctangent by 180°: that jump adds nothing.
    if (std::fabs(step) > 90.0f) step = 0.0f;
    // Turning past the limit is not stored up, so the wheel answers at once when the finger turns
    // back.
    _currWheelAngle = Engine::Mathf::Clamp(_currWheelAngle + step, -MaxMinRotationAngle, MaxMinRotationAngle);
    UpdateVirtualAxes(_currWheelAngle);
}

void Wheel::FixedUpdate() {
    if (!_isSteering && _currWheelAngle != 0.0f) {
        // With steps of 0.02 s and smoothness 1, each step takes off 2%: 100° becomes 98°.
        _currWheelAngle = Engine::Mathf::Lerp(_currWheelAngle, 0.0f, Engine::Mathf::Clamp01(Engine::Time::deltaTime() * WheelMoveSmoothness));
        UpdateVirtualAxes(_currWheelAngle);
    }
    if (Engine::GameObject* image = WheelImage.Get())
        image->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, _currWheelAngle));
}

void Wheel::OnPointerUp(Engine::EventSystems::PointerEventData&) {
    _isSteering = false;
    transform()->SetPosition(_startPos);
    if (Engine::GameObject* image = WheelImage.Get()) image->transform()->SetPosition(_wheelStartPos);
}

}  // namespace Game::Character
