#pragma once
// The on-foot and flying control panels: the move stick and the rotate pad on, the aim pad off until the
// look switcher hands it the finger.
#include "game/camera/ControlPanel.h"
#include "game/camera/JoyPad.h"
#include "game/camera/Joystick.h"
#include "game/camera/TouchPad.h"

#include "engine/core/Ref.h"

namespace Game::Character {

// The three character widgets, switched the same way by every character panel (and the mech panel).
struct CharacterWidgets {
    static void Open(JoyPad* aim, TouchPad* rotate, Joystick* move);
    static void Close(JoyPad* aim, TouchPad* rotate, Joystick* move);
};

// A panel of the character widgets, over a registered panel or a sub-panel.
template <typename Base>
class CharacterPanelOf : public Base {
public:
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<TouchPad> RotatePad;
    Engine::Ref<Joystick> MoveJoystick;
    void OnOpen() override { CharacterWidgets::Open(AimJoystick, RotatePad, MoveJoystick); }
    void OnClose() override { CharacterWidgets::Close(AimJoystick, RotatePad, MoveJoystick); }
};

class CharacterControlPanel : public CharacterPanelOf<ControlPanel> {
    ENGINE_COMPONENT(CharacterControlPanel)
};

class CharacterFlyControlPanel : public CharacterPanelOf<ControlPanel> {
    ENGINE_COMPONENT(CharacterFlyControlPanel)
};

class SubCharacterPanel : public CharacterPanelOf<SubPanel> {
    ENGINE_COMPONENT(SubCharacterPanel)
};

}  // namespace Game::Character
