/*
 * Enables or disables whichever of the three widgets a panel passes in; a null pointer is skipped,
 * and the aim pad ends up disabled on opening and closing alike.
 */
#include "game/camera/CharacterControlPanel.h"

#include "game/camera/JoyPad.h"
#include "game/camera/Joystick.h"
#include "game/camera/TouchPad.h"

namespace Game::Character {

void CharacterWidgets::Open(JoyPad* aim, TouchPad* rotate, Joystick* move) {
    if (aim) aim->SetEnabled(false);
    if (rotate) rotate->SetEnabled(true);
    if (move) move->SetEnabled(true);
}

void CharacterWidgets::Close(JoyPad* aim, TouchPad* rotate, Joystick* move) {
    if (aim) aim->SetEnabled(false);
    if (rotate) rotate->SetEnabled(false);
    if (move) move->SetEnabled(false);
}

}  // namespace Game::Character
