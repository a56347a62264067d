#include "game/camera/CursorLock.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"

namespace Game::Character {

namespace {
void Lock(bool on) {
    Engine::Cursor::SetLockState(on ? Engine::CursorLockMode::Locked : Engine::CursorLockMode::None);
    Engine::Cursor::SetVisible(!on);
}

bool HasPointer() { return Engine::Window::isOpen() && Engine::Application::isFocused(); }

// The free pointer is over a button (a selectable or a touch button's trigger): its click is for the button.
// Elsewhere, over the look pad too, the click is the player taking the game back.
bool OverButton() {
    Engine::EventSystems::EventSystem* events = Engine::EventSystems::EventSystem::current();
    if (!events) return false;
    const std::vector<Engine::EventSystems::RaycastResult> hits = events->RaycastAll(Engine::Input::mousePosition());
    if (hits.empty()) return false;
    const Engine::GameObject* top = hits.front().gameObject.Get();
    return top && (top->GetComponentInParent<Engine::UI::Selectable>() || top->GetComponentInParent<Engine::EventSystems::EventTrigger>());
}
}  // namespace

bool CursorLock::IsLocked() { return Engine::Cursor::lockState() == Engine::CursorLockMode::Locked; }

void CursorLock::OnEnable() {
    if (LockOnStart && HasPointer()) Lock(true);
}

void CursorLock::Update() {
    if (IsLocked() && Engine::Input::GetKeyDown(ReleaseKey)) {
        Lock(false);  // let go by the player himself: he takes it back with a click
        return;
    }
    // A paused game shows a panel to click (the weapon choice, the pause panel): the pointer is free for it, and
    // held again when play goes on if it was held before.
    const bool paused = Engine::Time::timeScale() == 0.0f;
    if (paused && IsLocked()) {
        Lock(false);
        heldBeforePause_ = true;
        return;
    }
    if (!paused && heldBeforePause_) {
        heldBeforePause_ = false;
        if (HasPointer()) Lock(true);
        return;
    }
    if (paused) return;
    if (Engine::Input::GetKeyDown(ToggleKey)) Lock(!IsLocked());
    else if (!IsLocked() && Engine::Input::GetMouseButtonDown(0) && HasPointer() && !OverButton()) Lock(true);
}

void CursorLock::OnDisable() {
    if (IsLocked()) Lock(false);
}

void CursorLock::OnApplicationFocus(bool focused) {
    if (!focused && IsLocked()) Lock(false);
}

}  // namespace Game::Character
