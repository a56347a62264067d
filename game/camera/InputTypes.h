#pragma once
// The input slots: one typed slot per InputType (the value is the slot's index), refreshed every frame by the
// active input preset.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <variant>

namespace Game::Character::Input {

enum class InputType {
    Pan = 0, Zoom = 1, Rotate = 2, Move = 3, Reset = 4, Aim = 5, Fire = 6, Crouch = 7, Walk = 8, Sprint = 9,
    Jump = 10, Die = 11, WaypointPos = 12, ShootRope = 13, MeleeArm = 14, MeleeFoot = 15, FlyY = 16, Action = 17,
    InputLast = 18, superPower1 = 19,
};
inline constexpr int InputTypeCount = 20;

enum class InputGroup { CameraMove = 0, Character = 1, All = 2, None = 3 };

enum class InputPreset { ThirdPerson = 0, RTS = 1, RPG = 2, Orbit = 3, FPS = 4, Custom = 5 };

// One slot. Value: a bool for buttons, a Vector2 for Rotate and Move, a Vector3 for WaypointPos.
struct Input {
    using Box = std::variant<std::monostate, bool, float, Engine::Vector2, Engine::Vector3>;

    bool Valid = false;
    InputType Type = InputType::Pan;
    Box Value;
    bool Enabled = true;
};

}  // namespace Game::Character::Input
