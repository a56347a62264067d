#pragma once
// The on-foot and flying control panels: the move stick and the rotate pad on, the aim pad off until the
// look switcher hands it the finger.
#include "game/camera/ControlPanel.h"

#include "engine/core/Ref.h"

class JoyPad;
class TouchPad;
class Joystick;

// The three character widgets, switched the same way by every character panel (and the mech panel).
struct CharacterWidgets {
    static void Open(JoyPad* aim, TouchPad* rotate, Joystick* move);
    static void Close(JoyPad* aim, TouchPad* rotate, Joystick* move);
};

class CharacterControlPanel : public ControlPanel {
    ENGINE_COMPONENT(CharacterControlPanel)
public:
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<TouchPad> RotatePad;
    Engine::Ref<Joystick> MoveJoystick;
    void OnOpen() override;
    void OnClose() override;
};

class CharacterFlyControlPanel : public ControlPanel {
    ENGINE_COMPONENT(CharacterFlyControlPanel)
public:
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<TouchPad> RotatePad;
    Engine::Ref<Joystick> MoveJoystick;
    void OnOpen() override;
    void OnClose() override;
};

class SubCharacterPanel : public SubPanel {
    ENGINE_COMPONENT(SubCharacterPanel)
public:
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<TouchPad> RotatePad;
    Engine::Ref<Joystick> MoveJoystick;
    void OnOpen() override;
    void OnClose() override;
};
