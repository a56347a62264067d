/*
 * Wraps each simulated action in a DeviceEvent and queues it on the InputSystem, so nothing
 * changes until the queue is read. The event's `code` holds a key code, a mouse button number or a
 * contact number, depending on its kind.
 */
#include "engine/input/InputSimulation.h"

#include "engine/input/detail/InputSystem.h"

#include <string>

namespace Engine {

using Detail::DeviceEvent;
using Detail::InputSystem;

namespace {

// Fields that a kind does not use keep their defaults.
void Queue(DeviceEvent::Kind kind, int code = 0, Vector2 value = {}, std::string text = {}) {
    InputSystem::Get().Queue(DeviceEvent{kind, code, value, std::move(text)});
}

bool IsMouse(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6; }

}  // namespace

void InputSimulation::PressKey(KeyCode key) {
    // Mouse events carry the button number, not the key code, so Mouse2 is passed on as 2.
    if (IsMouse(key)) return PressMouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    Queue(DeviceEvent::Kind::KeyDown, static_cast<int>(key));
}

void InputSimulation::ReleaseKey(KeyCode key) {
    if (IsMouse(key)) return ReleaseMouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    Queue(DeviceEvent::Kind::KeyUp, static_cast<int>(key));
}

void InputSimulation::MoveMouse(const Vector2& p) { Queue(DeviceEvent::Kind::MouseMove, 0, p); }
// The same field holds a distance here and a position in MoveMouse; only the kind tells them
// apart.
void InputSimulation::MoveMouseBy(const Vector2& d) { Queue(DeviceEvent::Kind::MouseDelta, 0, d); }
void InputSimulation::PressMouseButton(int button) { Queue(DeviceEvent::Kind::MouseDown, button); }
void InputSimulation::ReleaseMouseButton(int button) { Queue(DeviceEvent::Kind::MouseUp, button); }
void InputSimulation::ScrollMouse(const Vector2& d) { Queue(DeviceEvent::Kind::Wheel, 0, d); }
void InputSimulation::TouchDown(int contact, const Vector2& p) { Queue(DeviceEvent::Kind::ContactDown, contact, p); }
void InputSimulation::TouchMove(int contact, const Vector2& p) { Queue(DeviceEvent::Kind::ContactMove, contact, p); }
void InputSimulation::TouchUp(int contact) { Queue(DeviceEvent::Kind::ContactUp, contact); }
void InputSimulation::TouchCancel(int contact) { Queue(DeviceEvent::Kind::ContactCancel, contact); }
// The text is copied into a string because the event outlives the caller's view.
void InputSimulation::TypeText(std::string_view utf8) { Queue(DeviceEvent::Kind::Text, 0, {}, std::string(utf8)); }
void InputSimulation::LoseFocus() { Queue(DeviceEvent::Kind::FocusLost); }

}  // namespace Engine
