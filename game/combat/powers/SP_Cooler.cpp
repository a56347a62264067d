/*
 * Turns a click on a power button into a short virtual press and then runs the cooldown display.
 * PowerLaunched blocks the button and presses; Cool releases the press, fills the image step by
 * step and unblocks the button at the end.
 */
#include "game/combat/powers/SP_Cooler.h"

#include "engine/core/Transform.h"
#include "engine/input/ButtonHandler.h"

#include <algorithm>
#include <cmath>

namespace Game::Character::CharacterController {

void SP_Cooler::DeclareMessages(Engine::MessageTable& m) { m.Add("PowerLaunched", &SP_Cooler::PowerLaunched); }

void SP_Cooler::PowerLaunched() {
    Engine::UI::Button* button = PowerButton.Get();
    // A blocked button cannot be clicked; a call that comes anyway starts no second cooldown.
    if (button && !button->interactable()) return;
    if (button) button->SetInteractable(false);
    if (auto* pusher = GetComponent<Engine::ButtonHandler>()) {
        // The name goes in before the press, because the pusher acts on the button it names at
        // that moment.
        pusher->Name = PowerString;
        pusher->SetDownState();
    }
    StartRoutine(Cool());
}

Engine::Routine SP_Cooler::Cool() {
    co_await Engine::WaitSeconds(PressTime);
    if (auto* pusher = GetComponent<Engine::ButtonHandler>()) pusher->SetUpState();
    if (Engine::UI::Image* loading = LoadingImage.Get()) loading->SetFillAmount(0.0f);
    // Counted in whole steps: ten sums of 0.1 need not make exactly 1.
    const int steps = static_cast<int>(std::ceil(1.0f / FillStep - 1e-4f));
    // The small amount taken off before rounding up keeps a quotient a hair above 10 from becoming
    // 11 steps. Step 3 shows 0.3, step 10 shows 1, and the button is free again about 2.1 s after
    // the click.
    for (int step = 1; step <= steps; ++step) {
        co_await Engine::WaitSeconds(FillStepTime);
        if (Engine::UI::Image* loading = LoadingImage.Get()) loading->SetFillAmount(std::min(1.0f, step * FillStep));
    }
    if (Engine::UI::Image* loading = LoadingImage.Get()) loading->SetFillAmount(0.0f);
    if (Engine::UI::Button* button = PowerButton.Get()) button->SetInteractable(true);
}

}  // namespace Game::Character::CharacterController
