/*
 * Ties a widget to a named axis of the input layer and holds the pointer arithmetic the touch
 * widgets share. axis_ is set only while registered, so Update does nothing before Register
 * succeeds or after Remove.
 */
#include "game/camera/WidgetAxis.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

namespace Game::Character {

using CPIM = Engine::CrossPlatformInputManager;

bool WidgetAxis::Register(std::string_view name) {
    // Dropping the old axis first frees its name, so registering the same name again does not
    // clash with itself.
    Remove();
    auto axis = std::make_shared<CPIM::VirtualAxis>(std::string(name));
    if (!CPIM::RegisterVirtualAxis(axis)) return false;
    axis_ = std::move(axis);
    return true;
}

void WidgetAxis::Update(float value) {
    if (axis_) axis_->Update(value);
}

void WidgetAxis::Remove() {
    if (!axis_) return;
    // Zero goes out before the axis is dropped, so whoever still shares it does not keep reading
    // the last value.
    axis_->Update(0.0f);
    axis_->Remove();
    axis_.reset();
}

void WidgetAxis::RegisterPair(WidgetAxis& h, WidgetAxis& v, std::string_view hName, std::string_view vName, bool useX,
                              bool useY) {
    if (useX) h.Register(hName);
    if (useY) v.Register(vName);
}

void WidgetAxis::WritePair(WidgetAxis& h, WidgetAxis& v, bool useX, bool useY, const Engine::Vector3& value) {
    if (useX) h.Update(value.x);
    if (useY) v.Update(value.y);
}

Engine::Vector3 WidgetAxis::NormalizedOrZero(const Engine::Vector3& v) {
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : Engine::Vector3::zero;
}

float WidgetAxis::MaxScreenSide() {
    return static_cast<float>(std::max(Engine::Screen::width(), Engine::Screen::height()));
}

bool WidgetAxis::FingerPosition(int fingerId, Engine::Vector3& out) {
    for (const Engine::Touch& t : Engine::Input::touches()) {
        if (t.fingerId() == fingerId) {
            out = Engine::Vector3(t.position().x, t.position().y, 0.0f);
            return true;
        }
    }
    return false;
}

Engine::Vector3 WidgetAxis::PadDelta(ControlStyle style, const Engine::Vector3& input, Engine::Vector3& onDownPosition,
                                     Engine::Vector3& previousTouchPos, float maxScreenSide) {
    // This must come before previousTouchPos is overwritten below, or the delta would be zero.
    // With Look, a finger going from x 400 to x 496 on a longest side of 1920 gives 0.05.
    if (style == ControlStyle::Swipe || style == ControlStyle::Look) onDownPosition = previousTouchPos;
    const Engine::Vector3 d = style == ControlStyle::Look ? (input - onDownPosition) / maxScreenSide
                                                          : NormalizedOrZero(input - onDownPosition);
    previousTouchPos = input;
    return d;
}

}  // namespace Game::Character
