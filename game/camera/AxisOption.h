#pragma once
namespace Game::Character {

// Options of the touch widgets: which directions a widget writes, and how a pad turns finger motion into
// axis values.
enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

// Absolute and Relative: the direction from the press point; Swipe: the direction of this frame's motion;
// Look: this frame's motion as a share of the longer screen side.
enum class ControlStyle { Absolute = 0, Relative = 1, Swipe = 2, Look = 3 };

}  // namespace Game::Character
