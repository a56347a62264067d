#pragma once
// Injected input, for headless tests and tools. Each call queues one device event exactly as a window event
// would arrive; the next frame's Input phase reads the queue (so a press injected between frames reads as
// "down" in the next frame). Positions are screen pixels from the bottom-left corner.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace Engine {

class InputSimulation {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Mouse codes (Mouse0..Mouse6) press mouse buttons.
    static void MoveMouse(const Vector2& screenPosition);
    // Relative motion (as a locked cursor reports it); the position does not change while locked.
    static void MoveMouseBy(const Vector2& delta);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void ScrollMouse(const Vector2& delta);
    // `contact` names one finger of the simulated screen (any number, kept until TouchUp); the reported
    // fingerId is the lowest free one, as on a device.
    static void TouchDown(int contact, const Vector2& screenPosition);
    static void TouchMove(int contact, const Vector2& screenPosition);
    static void TouchUp(int contact);
    static void TouchCancel(int contact);
    static void TypeText(std::string_view utf8);
    // The window loses focus: everything held is released.
    static void LoseFocus();
};

}  // namespace Engine
