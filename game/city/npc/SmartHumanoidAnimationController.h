#pragma once
// The animation side of a humanoid NPC's combat controller: it starts an NPC driver's get-out in his car.
#include "game/vehicles/VehicleType.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Enemy {

class SmartHumanoidAnimationController : public Engine::Behaviour {
    ENGINE_COMPONENT(SmartHumanoidAnimationController)
public:
    static constexpr float InCarMovementLock = 6.8f;
    static constexpr const char* VehicleTypeParameter = "VehicleType";
    static constexpr const char* ForceParameter = "ForceGetOut";
    static constexpr const char* DeadParameter = "DriverDead";
    static constexpr const char* StartInCarTrigger = "StartInCar";

    Engine::Ref<Engine::Animator> animator;
    // The pooled blast of the smash animation event; none: the smash does nothing.
    Engine::Ref<Engine::GameObject> SmashExplosion;
    // Game time until which the NPC does not move by itself.
    float movementLockedUntil = 0.0f;

    // The get-out clip of that vehicle kind: forced, dead or normal; locks movement for 6.8 s.
    void StartInCar(Game::Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    bool MovementLocked() const;
    // Sets off the smash blast at the animator for owner, sparing the ignored object.
    void SmashExplosionStart(Game::Character::CharacterController::HitEntity* owner, Engine::GameObject* ignored);
};

}  // namespace Game::Enemy
