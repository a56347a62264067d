#include "game/city/npc/SmartHumanoidAnimationController.h"

#include "engine/core/Time.h"

namespace Game::Enemy {

void SmartHumanoidAnimationController::StartInCar(::VehicleType vehicleType, bool force, bool driverDead) {
    if (Engine::Animator* a = animator.Get(); a && a->runtimeAnimatorController()) {
        a->SetInteger(VehicleTypeParameter, static_cast<int>(vehicleType));
        a->SetBool(ForceParameter, force);
        a->SetBool(DeadParameter, driverDead);
        a->SetTrigger(StartInCarTrigger);
    }
    movementLockedUntil = Engine::Time::time() + InCarMovementLock;
}

bool SmartHumanoidAnimationController::MovementLocked() const { return Engine::Time::time() < movementLockedUntil; }

}  // namespace Game::Enemy
