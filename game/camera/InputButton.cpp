/*
 * Polls one named virtual button each frame and passes its press on to the interface button's
 * click event.
 */
#include "game/camera/InputButton.h"

#include "game/camera/Controls.h"

namespace Game::Character {

void InputButton::Update() {
    if (!button.Get()) button = GetComponent<Engine::UI::Button>();
    if (!Controls::GetButtonDown(InputButtonName)) return;
    if (Engine::UI::Button* b = button.Get()) b->onClick().Invoke();
}

}  // namespace Game::Character
