#pragma once
// Controls: the one way game code reads touch input (named virtual axes and buttons that the on-screen
// widgets, the scene's buttons and the desktop key map write), and the switcher of the on-screen control
// panel by vehicle kind.
//
// The vocabulary below is the complete list of names the game writes and reads. Scene buttons may carry
// further names of their own for InputButton (the get-in and get-out buttons use SceneButtons).
#include "game/camera/ControlsType.h"
#include "game/vehicles/VehicleType.h"

#include <optional>
#include <span>
#include <string_view>

namespace Game::Character {

class Controls {
public:
    enum class NameKind { Axis, Button };
    struct Name {
        std::string_view name;
        NameKind kind;
    };

    // Axes.
    static constexpr std::string_view Horizontal = "Horizontal";
    static constexpr std::string_view Vertical = "Vertical";
    static constexpr std::string_view HorizontalR = "Horizontal_R";
    static constexpr std::string_view VerticalR = "Vertical_R";
    static constexpr std::string_view MouseX = "Mouse X";
    static constexpr std::string_view MouseY = "Mouse Y";
    static constexpr std::string_view VerticalHeli = "Vertical_Heli";
    static constexpr std::string_view Lean = "Lean";
    static constexpr std::string_view Radio = "Radio";
    static constexpr std::string_view MapZoom = "MapZoom";
    static constexpr std::string_view HorizontalMap = "Horizontal_Map";
    static constexpr std::string_view VerticalMap = "Vertical_Map";
    // Buttons.
    static constexpr std::string_view Aim = "Aim";
    static constexpr std::string_view Fire = "Fire";
    static constexpr std::string_view Fire2 = "Fire2";
    static constexpr std::string_view Reset = "Reset";
    static constexpr std::string_view Crouch = "Crouch";
    static constexpr std::string_view Walk = "Walk";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Sprint = "Sprint";
    static constexpr std::string_view Jab = "Jab";
    static constexpr std::string_view Cross = "Cross";
    static constexpr std::string_view ShootRope = "ShootRope";
    static constexpr std::string_view Fly = "Fly";
    static constexpr std::string_view Action = "Action";
    static constexpr std::string_view SuperPower1 = "superPower1";
    static constexpr std::string_view SuperPower2 = "superPower2";
    static constexpr std::string_view SuperPower3 = "superPower3";
    static constexpr std::string_view SuperPower4 = "superPower4";
    static constexpr std::string_view Lazer = "lazer";
    static constexpr std::string_view Fireball = "fireball";
    static constexpr std::string_view SuperKick = "SuperKick";
    static constexpr std::string_view ThrowAxe = "ThrowAxe";
    static constexpr std::string_view TurnRight = "TurnRight";
    static constexpr std::string_view TurnLeft = "TurnLeft";
    // Scene-set button names: the InputButtons of the HUD's plain buttons (vehicle get-in and get-out, weapon panel,
    // axe on/off, steering choice, transformation, quest list, achievements), so a key clicks them.
    static constexpr std::string_view GetIn = "GetIn";
    static constexpr std::string_view GetOut = "GetOut";
    static constexpr std::string_view WeaponPanel = "WeaponPanel";
    static constexpr std::string_view AxeActivate = "AxeActivate";
    static constexpr std::string_view ChangeControl = "ChangeControl";
    static constexpr std::string_view Transformation = "Transformation";
    static constexpr std::string_view QuestList = "QuestList";
    static constexpr std::string_view Shop = "Shop";
    static constexpr std::string_view UseHealthKit = "UseHealthKit";
    static constexpr std::string_view UseBodyArmor = "UseBodyArmor";
    static constexpr std::string_view Achievements = "Achievements";

    // Every name of the game's vocabulary, once, with its kind.
    static std::span<const Name> Vocabulary();
    // The scene-set button names the game's own scenes use.
    static std::span<const std::string_view> SceneButtons();
    // The kind of a vocabulary name (scene button names count as buttons); nothing for any other name.
    static std::optional<NameKind> KindOf(std::string_view name);

    // Reads; a name nobody registered reads 0 or false.
    static float GetAxis(std::string_view axisName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    // Car, Motorbike, Bicycle, Tank, Copter and Mech switch to their panel; any other value changes nothing.
    static void SetControlsByVehicle(Game::Vehicle::VehicleType type);
    // The control panel of the kind for the vehicle kind, if it has one.
    static std::optional<ControlsType> PanelForVehicle(Game::Vehicle::VehicleType type);
    static void SetControlsByType(ControlsType type);
    static void SetControlsSubPanel(ControlsType type, int index);
};

}  // namespace Game::Character
