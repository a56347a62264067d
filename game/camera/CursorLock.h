#pragma once
// CursorLock: on the desktop the game holds the mouse pointer for mouse look (the key map then turns the
// camera with the mouse and the mouse buttons fire and aim) from the moment play starts in a window. Escape
// frees it (the mouse is then the finger on the touch panels); a click that lands on no panel takes it back;
// Tab toggles it. Losing the window's focus frees it. While the game is paused (a panel to click is up) the
// pointer is free, and held again as play goes on when it was held before.
#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

namespace Game::Character {

class CursorLock : public Engine::Behaviour {
    ENGINE_COMPONENT(CursorLock)
public:
    Engine::KeyCode ToggleKey = Engine::KeyCode::Tab;
    Engine::KeyCode ReleaseKey = Engine::KeyCode::Escape;
    // Hold the pointer as play starts (only in a window with focus: without one there is no pointer).
    bool LockOnStart = true;

    // Whether the cursor is locked (whoever locked it).
    static bool IsLocked();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool heldBeforePause_ = false;
};

}  // namespace Game::Character
