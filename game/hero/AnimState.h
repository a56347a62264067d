#pragma once
// Locomotion states of the hero's animation controller.
#include <cstdint>

namespace Game::Character::CharacterController::Enums {

enum class AnimState : std::int32_t {
    Move = 0,
    MoveAim = 1,
    Crouch = 2,
    Death = 3,
    Obstacle = 4,
    Jump = 5,
    WallClimb = 6,
    GetInOutVehicle = 7,
    Fly = 8,
    FlyAim = 9,
};

}  // namespace Game::Character::CharacterController::Enums
