/*
 * Turns MechInputs into animator parameters and handles the delayed shut-off after sitting down.
 * Awake resolves the animator and the parameter ids that the other methods rely on; Move then runs
 * once per control step, while StandUp and Down bracket a ride. The turn latch carries over from
 * one Move to the next.
 */
#include "game/vehicles/controllers/MechAnimationController.h"

#include "game/camera/CameraManager.h"
#include "game/vehicles/DrivableMech.h"
#include "game/vehicles/controllers/MechGunController.h"

#include "engine/core/Routine.h"

#include <cmath>

namespace Game::Mech {

void MechAnimationController::Awake() {
    animator_ = GetComponent<Engine::Animator>();
    if (!animator_.Get()) animator_ = GetComponentInChildren<Engine::Animator>(true);
    drivableMech = GetComponent<DrivableMech>();
    // Hashed once here, because Move sets its parameters by id in every step.
    forwardId = Engine::Animator::StringToHash(ForwardParameter);
    turnId = Engine::Animator::StringToHash(TurnParameter);
    upId = Engine::Animator::StringToHash(UpTrigger);
    downId = Engine::Animator::StringToHash(DownTrigger);
    right90Id = Engine::Animator::StringToHash(Right90Trigger);
    left90Id = Engine::Animator::StringToHash(Left90Trigger);
    turn180Id = Engine::Animator::StringToHash(Turn180Trigger);
    makeShootId = Engine::Animator::StringToHash(MakeShootBool);
}

void MechAnimationController::Move(const MechInputs& inputs) {
    Engine::Animator* anim = animator_.Get();
    if (!anim) return;
    anim->SetFloat(forwardId, inputs.move.y);
    anim->SetFloat(turnId, inputs.move.x);
    // A spider only walks and steers: no turn triggers and no shooting pose.
    if (isSpider) return;
    makeShoot = false;
    // One trigger per press: holding right90 for ten steps fires it in the first and then waits
    // until both buttons are released and the stick is above the threshold. Right wins over left,
    // and both win over the turn back.
    if (buttonsAvailableForUse) {
        if (inputs.right90) {
            anim->SetTrigger(right90Id);
            buttonsAvailableForUse = false;
        } else if (inputs.left90) {
            anim->SetTrigger(left90Id);
            buttonsAvailableForUse = false;
        } else if (inputs.move.y <= turnBackInputValue) {
            anim->SetTrigger(turn180Id);
            buttonsAvailableForUse = false;
        }
    } else if (!inputs.right90 && !inputs.left90 && inputs.move.y > turnBackInputValue) {
        // Strictly above the threshold: a stick held at exactly −0.9 would otherwise turn about every other step.
        buttonsAvailableForUse = true;
    }
    // Only forward motion is bounded on y, so a stick pulled back still counts as standing; x has
    // to stay within 0.1 either way.
    const bool standing = inputs.move.y < 0.1f && std::abs(inputs.move.x) < 0.1f;
    if (inputs.fire && standing) {
        DrivableMech* mech = drivableMech.Get();
        MechGunController* guns = mech ? mech->GunController() : nullptr;
        auto* cameras = Game::Character::CameraManager::Instance();
        Engine::Camera* camera = cameras ? cameras->GetViewCamera() : nullptr;
        if (guns && camera) makeShoot = guns->DirectionPermittedForShooting(camera->transform()->forward());
    }
    anim->SetBool(makeShootId, makeShoot);
}

void MechAnimationController::ResetMechPosition() {
    // Upright, keeping the heading the mech was parked with.
    const float heading = transform()->eulerAngles().y;
    const Engine::Quaternion upright = Engine::Quaternion::Euler(0.0f, heading, 0.0f);
    transform()->SetRotation(upright);
    // The body gets the same rotation as the transform so that the two agree in the next physics
    // step.
    if (DrivableMech* mech = drivableMech.Get())
        if (Engine::RigidBody* body = mech->MainRigidbody()) body->SetRotation(upright);
}

void MechAnimationController::StandUp() {
    // A sit-down still pending must not switch the animator off under the new driver.
    StopAllRoutines();
    ResetMechPosition();
    if (Engine::Animator* anim = animator_.Get()) {
        // Down leaves the animator off after its delay, so it has to be on before the trigger is
        // set.
        anim->SetEnabled(true);
        anim->SetTrigger(upId);
    }
}

void MechAnimationController::Down() {
    if (Engine::Animator* anim = animator_.Get()) anim->SetTrigger(downId);
    StartRoutine(DisableLater());
}

Engine::Routine MechAnimationController::DisableLater() {
    // The delay leaves the sit-down animation time to play before the animator stops.
    co_await Engine::WaitSeconds(DisableAnimatorDelay);
    DisableAnimator();
}

void MechAnimationController::DisableAnimator() {
    if (Engine::Animator* anim = animator_.Get()) anim->SetEnabled(false);
}

}  // namespace Game::Mech
