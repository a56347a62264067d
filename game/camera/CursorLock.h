#pragma once
// CursorLock: on the desktop, Tab locks the mouse cursor for mouse look (the key map then turns the camera
// with the mouse and the mouse buttons fire and aim) and Tab or Escape frees it again (the mouse is then the
// finger on the touch panels).
#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

namespace Game::Character {

class CursorLock : public Engine::Behaviour {
    ENGINE_COMPONENT(CursorLock)
public:
    Engine::KeyCode ToggleKey = Engine::KeyCode::Tab;
    Engine::KeyCode ReleaseKey = Engine::KeyCode::Escape;

    // Whether the cursor is locked (whoever locked it).
    static bool IsLocked();

    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace Game::Character
