#pragma once
// The hero's locomotion and animator driver. Only the converted input amounts, the surface sensor link, the
// state checks the body asks and the reset exist so far; completed with the hero's locomotion.
#include "game/hero/SurfaceSensor.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Game::Character::CharacterController {

class AnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(AnimationController)
public:
    // Converted input; turnAmount in radians.
    float forwardAmount = 0.0f;
    float turnAmount = 0.0f;
    float strafeAmount = 0.0f;
    // Ground and water sensor; the one in the children when not set.
    Engine::Ref<::SurfaceSensor> surfaceSensor;
    // Horizontal speed of a jump and the air-control target speed.
    float airSpeed = 6.0f;
    float moveSpeedMultiplier = 1.0f;
    float animSpeedMultiplier = 1.0f;
    float climbingSpeed = 2.0f;

    // The first controller created.
    static AnimationController* Instance();

    ::SurfaceSensor* SurfaceSensor() const { return surfaceSensor.Get(); }
    // Whether the current state lets speed and collisions knock the body down.
    bool NeedSpeedCheckInCurrentState() const { return true; }
    bool NeedCollisionCheckInCurrentState() const { return true; }
    // Whether the current state lets the hero shoot (every state does until the locomotion states exist).
    bool CanShootInCurrentState() const { return true; }
    // Back to rest: no input, and the sensor forgets the ground until its next check.
    void Reset();
    Engine::Vector2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(const Engine::Vector2& value) {
        moveSpeedMultiplier = value.x;
        animSpeedMultiplier = value.y;
    }
    // Ends the power-up combo animation: the animator's layer 2 gets weight 0.
    void stopPUCombo();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::CharacterController
