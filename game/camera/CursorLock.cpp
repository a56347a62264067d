#include "game/camera/CursorLock.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace Game::Character {

namespace {
void Lock(bool on) {
    Engine::Cursor::SetLockState(on ? Engine::CursorLockMode::Locked : Engine::CursorLockMode::None);
    Engine::Cursor::SetVisible(!on);
}
}  // namespace

bool CursorLock::IsLocked() { return Engine::Cursor::lockState() == Engine::CursorLockMode::Locked; }

void CursorLock::Update() {
    if (Engine::Input::GetKeyDown(ToggleKey)) Lock(!IsLocked());
    else if (IsLocked() && Engine::Input::GetKeyDown(ReleaseKey)) Lock(false);
}

void CursorLock::OnDisable() {
    if (IsLocked()) Lock(false);
}

void CursorLock::OnApplicationFocus(bool focused) {
    if (!focused && IsLocked()) Lock(false);
}

}  // namespace Game::Character
