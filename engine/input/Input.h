#pragma once
// Keys, mouse and touches, as read by game code during a frame.
//
// Devices are read once per frame at the start of the Input phase (window events, or what InputSimulation
// injected). "Down" and "up" reads are true for exactly the frame in which the change was read; a press and
// release that arrive within one frame are reported over two frames (down and held in the first, up in the
// next), so no reader misses a quick tap. Losing the window focus releases every key, button and touch.
//
// On desktop the left mouse button acts as a finger (mouseActsAsTouch): while it is held, touches() holds a
// touch that follows the cursor, so touch code and the interface's pointer events work with a mouse. On a
// touch screen the real fingers arrive as touches and the mouse events the system makes from them are ignored.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name (see KeyCodeFromName); an unknown name logs an error and reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle (3..6 extra buttons).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();
    // Movement of the mouse this frame in screen pixels (relative motion while the cursor is locked).
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return true; }

    static int touchCount();
    // Throws Engine::Error for an index outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();
    static bool multiTouchEnabled();
    // Off: only the first finger is reported.
    static void SetMultiTouchEnabled(bool enabled);
    static bool mouseActsAsTouch();
    static void SetMouseActsAsTouch(bool enabled);

    // Characters typed this frame (UTF-8).
    static const std::string& inputString();

    // The classic named axes and buttons of desktop games: "Horizontal", "Vertical" (arrows and WASD, eased
    // at 3 units per second, snapping through zero), "Mouse X", "Mouse Y" (mouse motion × 0.1),
    // "Mouse ScrollWheel"; buttons "Fire1", "Fire2", "Fire3", "Jump", "Submit", "Cancel". An unknown name logs
    // an error and reads 0 / false. Touch controls do not go through these: see CrossPlatformInputManager.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Sets the eased axes back to 0 for this frame.
    static void ResetInputAxes();

    // The device has no motion sensors here.
    static Vector3 acceleration() { return Vector3::zero; }
    // Creates the input system now, so the first frame's window events are already read (the app calls it
    // once at start-up; every other entry point creates it too).
    static void Initialize();
};

}  // namespace Engine
