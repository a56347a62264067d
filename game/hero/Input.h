#pragma once
// The record a humanoid's driver hands to AnimationController::Move every physics step (the hero's physics
// step, a cutscene walker, a test driver).
#include "game/combat/AttackState.h"

#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {

class Input {
public:
    // Wanted move in world space, relative to the camera; length at most 1.
    Engine::Vector3 camMove;
    // The raw stick: x right, y forward, z 0.
    Engine::Vector3 inputMove;
    Engine::Vector3 lookPos;
    bool crouch = false;
    bool jump = false;
    bool die = false;
    bool reset = false;
    bool smoothAimRotation = false;
    bool aimTurn = false;
    bool sprint = false;
    bool shootRope = false;
    // The driver's default movement is flying (carried; flight follows the hero himself).
    bool fly = false;
    // The driver's attack decision of this step; may be null.
    CharacterController::AttackState* AttackState = nullptr;
    bool superPower1 = false;
};

}  // namespace Game::Character::CharacterController
