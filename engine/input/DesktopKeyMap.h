#pragma once
// The desktop key map: keyboard and mouse write the same virtual axes and buttons that the touch widgets write
// (CrossPlatformInputManager), so the game reads one path whatever the device.
//
// Every frame, after the devices are read:
// - an axis binding writes (positive keys held) − (negative keys held) to its axis, when that is not 0 or was
//   not 0 the frame before (an idle keyboard never overwrites what a widget wrote);
// - mouse look writes the mouse motion as a share of the longer screen side × sensitivity, as the look pad
//   does for a finger, under the same rule; by default only while the cursor is locked;
// - a button binding presses its buttons when the first of its keys goes down and releases them when the last
//   is let go. Mouse buttons count only while the cursor is locked (otherwise the mouse is the pointer), and a
//   button pressed while it was free (the click that locks it) counts only after it is let go.
#include "engine/input/KeyCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct KeyAxisBinding {
    std::string axis;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
};

struct KeyButtonBinding {
    std::vector<std::string> buttons;
    std::vector<KeyCode> keys;
};

struct MouseLookBinding {
    std::string horizontalAxis = "Horizontal_R";
    std::string verticalAxis = "Vertical_R";
    float sensitivity = 1.0f;
    bool onlyWhileLocked = true;
};

struct DesktopKeyMapSettings {
    std::vector<KeyAxisBinding> axes;
    std::vector<KeyButtonBinding> buttons;
    bool mouseLook = true;
    MouseLookBinding look;
};

class DesktopKeyMap {
public:
    // The game's control names (the same the touch panels write): WASD and arrows → "Horizontal",
    // "Vertical"; page up / down "Vertical_Heli"; mouse look → "Horizontal_R", "Vertical_R"; space "Jump",
    // left mouse / left ctrl "Fire", right mouse "Aim", middle mouse "Fire2", left shift "Sprint", E
    // "ShootRope", F "GetIn" and "GetOut" (the get-in and get-out buttons), Q "Fly", C "Crouch", Z "Walk", R
    // "Reset", X "Action", 1 "Jab", 2 "Cross", 3..6 "superPower1"..4, 7 "SuperKick", 8 "lazer", 9 "fireball",
    // T "ThrowAxe", comma and period "TurnLeft" and "TurnRight", and the HUD's own buttons: G "WeaponPanel",
    // Y "AxeActivate", N "ChangeControl", M "Transformation", U "QuestList", I "Shop".
    static DesktopKeyMapSettings Defaults();
    static const DesktopKeyMapSettings& settings();
    static void SetSettings(DesktopKeyMapSettings settings);
    // What a key reads as on a button: "Space", "LMB", "Shift", "PgUp", "F", "1", ",".
    static std::string KeyLabel(KeyCode key);
    // The keys that press a virtual button (or move an axis one way), as a button shows them: the first two
    // keys of the first binding that names it, arrows left out when a letter is there too ("LMB/Ctrl", "A/D"
    // for an axis both ways, "W" forward). Empty when no key presses it.
    static std::string ButtonLabel(std::string_view button);
    static std::string AxisLabel(std::string_view axis, int direction = 0);
    // Keys an open overlay reads itself (the full map's arrows): no binding sees them held until each taking
    // is given back, so they stop moving what they move in play. Takings count: two takes need two gives.
    static void TakeKeys(const std::vector<KeyCode>& keys);
    static void GiveBackKeys(const std::vector<KeyCode>& keys);
    static bool IsTaken(KeyCode key);
    // On by default.
    static bool enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace Engine
