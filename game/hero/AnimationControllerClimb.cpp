// Climbing of the hero's AnimationController: the vault over low and medium obstacles, the wall check with the
// climbing sensors, facing the wall on contact, the push up the wall, the lift over its top and the jump off.
#include "game/camera/CameraManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/ClimbingSensors.h"
#include "game/hero/Rope.h"
#include "game/hero/Tweener.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <cmath>
#include <limits>

namespace Game::Character::CharacterController {

namespace {

using Engine::Vector3;
using Enums::AnimState;

// A length under 0.00001 counts as zero, which keeps contact normals that cancel each other out
// from being turned into a facing direction.
bool IsZero(const Vector3& v) { return v.sqrMagnitude() < 1e-10f; }

}  // namespace

// --- the vault --------------------------------------------------------------------------------------------------

void AnimationController::CheckForObstacle() {
    if (!CanClimb()) return;
    obstacle = ObstacleHelper::FindObstacle(transform()->position(), transform()->forward(), 3.0f, MaxmaxHeightObstacle,
                                            obstaclesLayerMask);
    if (obstacle.Type == ObstacleType::None || obstacle.Type == ObstacleType::ObstacleHigh) return;
    // ObstacleMotion returns at once while this is false, so the vault starts to move the hero
    // after ClimbStart, not here. climbTrigger is a one-shot that UpdateAnimator passes on and
    // clears.
    startClimbEvent = false;
    climbTrigger = true;
    animState = AnimState::Obstacle;
    if (obstacle.Type == ObstacleType::ObstacleMedium) {
        climbVelocity = advancedSettings.climbVelocityMedium;
        climbTriggerHash = Engine::Animator::StringToHash("ClimbMedium");
    } else {
        climbVelocity = advancedSettings.climbVelocityLow;
        climbTriggerHash = Engine::Animator::StringToHash("ClimbLow");
    }
    // He has to look against the wall's normal, and keeping just the yaw leaves him upright at a
    // slanted face. A normal of (-1, 0, 0) gives the direction (1, 0, 0), a yaw of 90 degrees.
    const float yaw = Engine::Quaternion::LookRotation(-obstacle.WallNormal).eulerAngles().y;
    if (Tweener* tweens = Tweener::Instance()) tweens->RotateTo(transform(), Engine::Quaternion::Euler(0.0f, yaw, 0.0f), 0.3f);
}

// Gravity would pull against the position ObstacleMotion writes, and an enabled collider would
// catch on the obstacle, so both stay off until ClimbEnd. The two calls must come as a pair.
void AnimationController::ClimbStart() {
    startClimbEvent = true;
    if (Engine::RigidBody* body = rbody.Get()) body->SetUseGravity(false);
    if (Engine::Collider* collider = coll.Get()) collider->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    // defAnimState is Fly during super flight and Move after it, so the vault ends in whichever
    // mode is in force.
    animState = defAnimState;
    if (Engine::RigidBody* body = rbody.Get()) body->SetUseGravity(true);
    if (Engine::Collider* collider = coll.Get()) collider->SetEnabled(true);
}

void AnimationController::ObstacleMotion() {
    if (!startClimbEvent) return;
    const float dt = Engine::Time::deltaTime();
    const Vector3 target = obstacle.WallPoint + Vector3::up * 0.1f;
    // The smoothing time is the frame time multiplied by climbVelocity, so a larger value makes a
    // slower approach: at 0.02 s per frame, 10 gives 0.2 s. obstacleVelocity carries SmoothDamp's
    // speed over to the next frame.
    transform()->SetPosition(Vector3::SmoothDamp(transform()->position(), target, obstacleVelocity, dt * climbVelocity,
                                                 std::numeric_limits<float>::infinity(), dt));
}

// --- the wall ---------------------------------------------------------------------------------------------------

void AnimationController::SetHasWall(bool value) {
    // The camera is touched on a change alone, since WallClimbCheck reports the same value over
    // and over.
    if (value != hasWall) {
        auto* cameras = Game::Character::CameraManager::Instance();
        if (Modes::CameraMode* mode = cameras ? cameras->GetCurrentCameraMode() : nullptr)
            mode->SetCameraConfigMode(value ? "WallClimb" : "Default");
    }
    hasWall = value;
}

bool AnimationController::IsClimbAngle(const Vector3& normal) const {
    // A vertical wall has a level normal and gives 0, a floor or ceiling gives 1. Because of fabs,
    // normals tilted 30 degrees up or down both give 0.5.
    return std::fabs(Vector3::Dot(Vector3::up, normal)) < climbDotParameter;
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    // Without this the sensors could still report the wall, and CheckClimbSensors would put him
    // straight back into WallClimb.
    if (Game::Character::CharacterController::ClimbingSensors* sensors = climbingSensors.Get())
        sensors->DisableSensorsForJumpOffTheWall();
    if (Engine::RigidBody* body = rbody.Get()) body->AddForce(wallNormal * jumpOffTheWallForce, Engine::ForceMode::Impulse);
}

// Refreshes hasWall first, because the state decisions below depend on it. On the ground the
// sensors are not asked and the wall counts as gone.
void AnimationController::WallClimbCheck() {
    if (animOnGround) {
        SetHasWall(false);
    } else {
        CheckClimbSensors();
    }
    if (animState != AnimState::WallClimb) return;
    // A zero wallNormal means FaceWall has found no climbable contact, so there is no direction to
    // push him in.
    if (input.jump && !IsZero(wallNormal)) {
        JumpOffTheWall();
        return;
    }
    if (animOnGround || !hasWall) animState = AnimState::Move;
}

void AnimationController::CheckClimbSensors() {
    bool wall = false;
    bool top = false;
    Game::Character::CharacterController::ClimbingSensors* sensors = climbingSensors.Get();
    if (sensors) {
        sensors->CheckWall(wall, top);
        SetHasWall(wall);
    }
    Engine::RigidBody* body = rbody.Get();
    if (input.jump && hasWall && body && body->velocity().y > 0.0f) {
        // Jumping at a wall while rising is a punch, not a climb.
        if (auto* weapons = weaponController.Get()) weapons->ActivateFists();
        return;
    }
    if (top && animState == AnimState::WallClimb && !tweening) {
        Engine::Transform* moved = body ? body->transform() : transform();
        const Engine::Transform* topPoint = sensors ? sensors->TopPoint.Get() : nullptr;
        // The goal is the sensor's top point moved two thirds of a unit forward, in the body's
        // local space. TransformPoint below turns it into a world position on top of the wall.
        const Vector3 local = (topPoint ? topPoint->localPosition() : Vector3::zero) + Vector3::forward / 1.5f;
        if (Tweener* tweens = Tweener::Instance()) {
            // Set only when a tweener exists, since its callback is what clears the flag;
            // otherwise climbing would stay blocked. The callback looks the controller up again
            // through a Ref and checks it before use.
            tweening = true;
            tweens->MoveTo(moved, moved->TransformPoint(local), 0.2f, [self = Engine::Ref<AnimationController>(this)] {
                if (AnimationController* c = self.Get()) c->tweening = false;
            });
        }
        return;
    }
    // Runs again while he climbs, so the stick values stay current for the animator. A held jump
    // keeps him out, which lets JumpOffTheWall take effect.
    if (hasWall && !animOnGround && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        animState = AnimState::WallClimb;
        ropeState = RopeShootState::Default;
        if (body) body->SetUseGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        SwitchRopeOff();
    }
}

void AnimationController::SwitchRopeOff() {
    if (RopeNamespace::Rope* visual = rope.Get(); visual && visual->RopeEnabled()) visual->Disable();
}

void AnimationController::OnCollisionStay(const Engine::Collision& collision) {
    if (animState == AnimState::WallClimb) FaceWall(collision);
}

void AnimationController::FaceWall(const Engine::Collision& collision) {
    reverseTurn = false;
    wallNormal = Vector3::zero;
    for (const Engine::ContactPoint& contact : collision.contacts()) {
        // Contacts facing clearly different ways mean a corner. With normals (0, 0, -1) and then
        // (1, 0, 0) the dot product is 0, so reverseTurn is set and ClimbMotion stops pushing
        // forward.
        if (!reverseTurn && !IsZero(wallNormal) && Vector3::Dot(wallNormal, contact.normal()) < 0.8f) reverseTurn = true;
        if (IsClimbAngle(contact.normal())) wallNormal = wallNormal + contact.normal();
    }
    if (IsZero(wallNormal) || !hasWall) return;
    wallNormal = wallNormal.normalized();
    SetBodyRotation(Engine::Quaternion::LookRotation(-wallNormal, Vector3::up));
}

void AnimationController::ClimbMotion() {
    Engine::RigidBody* body = rbody.Get();
    const Engine::Animator* animator = mainAnimator.Get();
    if (!body || !animator) return;
    const Engine::Transform* frame = body->transform();
    Vector3 local = frame->InverseTransformDirection(animator->velocity());
    // FaceWall turned the body towards the wall, so local z points into it. The fixed speed
    // replaces the clip's own and keeps him pressed on; sideways and vertical motion still come
    // from the animation.
    local.z = reverseTurn ? 0.0f : climbingForwardSpeed;
    body->SetVelocity(frame->TransformDirection(local));
}

}  // namespace Game::Character::CharacterController
