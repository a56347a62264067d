#pragma once
// The mouse cursor: visibility and lock. A locked cursor is hidden, stays in the window and reports relative
// motion (mouse look); the desktop key map reads mouse look and mouse buttons only while it is locked.
namespace Engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace Engine
