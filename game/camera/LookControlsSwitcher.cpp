/*
 * Swaps two pads and holds a set of buttons for the length of one press. OnPointerDown makes the
 * swap, and ResertLookControlsSwitcher undoes it for each way the press can end. The holding flag
 * links the two.
 */
#include "game/camera/LookControlsSwitcher.h"

#include "game/camera/JoyPad.h"
#include "game/camera/TouchPad.h"

#include "engine/core/Log.h"
#include "engine/input/CrossPlatformInputManager.h"

namespace Game::Character {

using CPIM = Engine::CrossPlatformInputManager;

void LookControlsSwitcher::Awake() {
    // A reference that is already set is kept. The search starts at the parent, so the touch pad
    // may sit on a sibling.
    if (!TouchPad.Get()) {
        Engine::Transform* parent = transform()->parent();
        if (parent) TouchPad = parent->gameObject()->GetComponentInChildren<::Game::Character::TouchPad>(true);
    }
    if (!JoyPad.Get()) JoyPad = GetComponent<::Game::Character::JoyPad>();
    if (!ButtonHandler.Get()) ButtonHandler = GetComponent<Engine::ButtonHandler>();
    const char* missing = !TouchPad.Get() ? "TouchPad" : !JoyPad.Get() ? "JoyPad" : !ButtonHandler.Get() ? "ButtonHandler" : nullptr;
    if (missing) {
        Engine::Log::Error("Can't find {}", missing);
        SetEnabled(false);
    }
}

void LookControlsSwitcher::Start() {
    if (::Game::Character::JoyPad* pad = JoyPad.Get()) pad->FirstFrame();
}

void LookControlsSwitcher::OnEnable() {
    if (::Game::Character::JoyPad* pad = JoyPad.Get()) pad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnPointerDown(Engine::EventSystems::PointerEventData& eventData) {
    ::Game::Character::TouchPad* rotate = TouchPad.Get();
    ::Game::Character::JoyPad* aim = JoyPad.Get();
    if (!rotate || !aim) return;
    rotate->SetEnabled(false);
    // The pad is enabled before the press is passed on: its OnEnable registers the axes, and the
    // press then tells it which finger to follow.
    aim->SetEnabled(true);
    aim->OnPointerDown(eventData);
    for (const std::string& name : InputButtons) CPIM::SetButtonDown(name);
    holding = true;
}

void LookControlsSwitcher::OnPointerUp(Engine::EventSystems::PointerEventData&) { ResertLookControlsSwitcher(); }
void LookControlsSwitcher::OnApplicationFocus(bool) { ResertLookControlsSwitcher(); }
void LookControlsSwitcher::OnDisable() { ResertLookControlsSwitcher(); }

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    if (::Game::Character::JoyPad* aim = JoyPad.Get()) {
        aim->SetEnabled(false);
        aim->ResetJoyPad();
    }
    if (::Game::Character::TouchPad* rotate = TouchPad.Get()) rotate->SetEnabled(true);
    // Several of these events can follow one press. The pads are put back each time, but the
    // buttons are released once, and not at all without a press.
    if (!holding) return;
    holding = false;
    for (const std::string& name : InputButtons) CPIM::SetButtonUp(name);
}

}  // namespace Game::Character
