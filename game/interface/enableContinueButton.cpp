/*
 * Restarts the countdown and locks the button on both enabling and disabling, so a reopened screen
 * waits the full timeToEnableButton again.
 */
#include "game/interface/enableContinueButton.h"

#include "engine/core/Time.h"

namespace Game::UI {

void enableContinueButton::Lock() {
    time = 0.0f;
    if (Engine::UI::Button* button = continueButton.Get()) button->SetInteractable(false);
}

void enableContinueButton::Update() {
    time += Engine::Time::unscaledDeltaTime();
    if (time < timeToEnableButton) return;
    if (Engine::UI::Button* button = continueButton.Get()) button->SetInteractable(true);
}

}  // namespace Game::UI
