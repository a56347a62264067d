/*
 * Raises the button's own click event on the key press, so its ordinary click listeners run;
 * without a button nothing happens.
 */
#include "game/interface/BackButton.h"

#include "engine/input/Input.h"

namespace Game::UI {

void BackButton::Awake() { _button = GetComponent<Engine::UI::Button>(); }

void BackButton::Update() {
    Engine::UI::Button* button = _button.Get();
    if (BackButtonsActive && button && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) button->onClick().Invoke();
}

}  // namespace Game::UI
