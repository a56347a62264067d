/*
 * Passes widget events on to CrossPlatformInputManager under Name, remembering the name it pressed
 * so that the release, explicit or from OnDisable, reaches the same button.
 */
#include "engine/input/ButtonHandler.h"

#include "engine/input/CrossPlatformInputManager.h"

namespace Engine {

void ButtonHandler::SetDownState() {
    CrossPlatformInputManager::SetButtonDown(Name);
    holding_ = true;
    heldName_ = Name;
}

void ButtonHandler::SetUpState() {
    // Name is public and may change during a press: pressed as "Jump" and renamed "Fire", it still
    // releases "Jump". Without a press of its own it releases the current Name.
    CrossPlatformInputManager::SetButtonUp(holding_ ? heldName_ : Name);
    holding_ = false;
}

void ButtonHandler::SetAxisPositiveState() { CrossPlatformInputManager::SetAxisPositive(Name); }
void ButtonHandler::SetAxisNeutralState() { CrossPlatformInputManager::SetAxisZero(Name); }
void ButtonHandler::SetAxisNegativeState() { CrossPlatformInputManager::SetAxisNegative(Name); }

void ButtonHandler::OnDisable() {
    if (holding_) SetUpState();
}

void ButtonHandler::DeclareMessages(MessageTable& m) {
    m.Add("SetDownState", &ButtonHandler::SetDownState);
    m.Add("SetUpState", &ButtonHandler::SetUpState);
    m.Add("SetAxisPositiveState", &ButtonHandler::SetAxisPositiveState);
    m.Add("SetAxisNeutralState", &ButtonHandler::SetAxisNeutralState);
    m.Add("SetAxisNegativeState", &ButtonHandler::SetAxisNegativeState);
}

}  // namespace Engine
