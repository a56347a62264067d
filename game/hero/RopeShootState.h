#pragma once
// Stages of the hero's rope.
#include <cstdint>

namespace Game::Character::CharacterController::Enums {

enum class RopeShootState : std::int32_t { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };

}  // namespace Game::Character::CharacterController::Enums
