/*
 * Combines look input, the hero's movement and the collision state into the camera's position and
 * direction. Fixed steps feed the target filter, run the collision step and move targetPos.
 * PostUpdate then adjusts rotX and rotY, both in radians, and UpdateDir turns them into a
 * direction and places the camera. The order there matters: UpdateFollow compares targetPos with
 * lastTargetPos, which UpdateDir overwrites at its end, and UpdateDir needs the cameraTarget that
 * UpdateDistance has set.
 */
#include "game/camera/ThirdPersonCameraModeBIG.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CursorLock.h"
#include "game/camera/FollowSteps.h"
#include "game/camera/InputManager.h"
#include "game/camera/Math.h"
#include "game/camera/RingPrimitive.h"
#include "game/camera/ThirdPersonConfigBIG.h"
#include "game/combat/weapons/TargetManager.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Game::Character::Modes {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;
using Input::InputType;
using Utils::Math;

// Needs config, which Init fetches; GameUpdate, FixedStepUpdate and PostUpdate return early
// without it.
float ThirdPersonCameraModeBIG::Param(std::string_view key) const { return config->GetFloat(key); }

bool ThirdPersonCameraModeBIG::DeadZoneIsZero() const {
    return config->GetVector2("DeadZone").sqrMagnitude() <= Mathf::Epsilon;
}

void ThirdPersonCameraModeBIG::Init() {
    CameraMode::Init();
    const Engine::Transform* target = Target.Get();
    const Vector3 targetPosition = target ? target->position() : cameraTarget;
    if (LerpFromLastPos) targetPos = targetPosition;
    if (Engine::Transform* cam = cameraTransform()) cam->LookAt(cameraTarget);
    config = GetComponent<Config::ThirdPersonConfigBIG>();
    lastTargetPos = targetPosition;
    targetVelocity = 0.0f;
    if (dbgRing && !debugRing.Get())
        debugRing = Utils::RingPrimitive::Create(3.0f, 3.0f, 0.1f, 50, Engine::Color(1, 0, 0, 1));
    targetFilter = Input::PositionFilter(10, 1.0f);
    targetFilter.Reset(targetPosition);
    resetTimeout = 0.0f;
}

void ThirdPersonCameraModeBIG::OnActivate() {
    SetCameraConfigMode(DefaultConfiguration);
    targetVelocity = 0.0f;
    activateTimeout = 1.0f;
}

void ThirdPersonCameraModeBIG::Reset() { activateTimeout = 1.0f; }

void ThirdPersonCameraModeBIG::GameUpdate() {
    CameraMode::GameUpdate();
    if (!config.Get()) return;
    // With neither spring nor dead zone there is nothing to ease, so targetPos takes the filtered
    // position directly.
    if (Param("Spring") <= 0.0f && DeadZoneIsZero()) targetPos = targetFilter.value();
}

void ThirdPersonCameraModeBIG::FixedStepUpdate() {
    const Engine::Transform* target = Target.Get();
    if (!config.Get() || !target) return;
    targetFilter.AddSample(target->position());
    // Collision is measured before this step moves targetPos.
    UpdateCollision();
    const float dt = Engine::Time::deltaTime();
    const float spring = Param("Spring");
    if (DeadZoneIsZero()) {
        targetPos = Math::SmoothDamp(targetPos, targetFilter.value(), springVelocity, spring, Math::Unbounded, dt);
        return;
    }
    PullIntoDeadZone(targetPos, targetFilter.value(), config->GetVector2("DeadZone"), cameraTransform(), springVelocity, spring, dt,
                     dbgRing ? debugRing.Get() : nullptr);
}

void ThirdPersonCameraModeBIG::UpdateCollision() {
    const Engine::Transform* cam = cameraTransform();
    if (!cam) return;
    StepCollision(collision.Get(), targetPos + GetOffsetPos(), GetTargetHeadPos(), cam->forward(), Param("Distance"),
                  {collisionTargetDist, collisionDistance, targetDistance, currCollisionTargetDist, collisionTargetVelocity},
                  Engine::Time::deltaTime());
}

void ThirdPersonCameraModeBIG::PostUpdate() {
    Input::InputManager* input = InputManager.Get();
    if (disableInput || !input || !config.Get() || !cameraTransform()) return;
    if (input->GetInput<bool>(InputType::Reset, false)) activateTimeout = 0.1f;
    UpdateFOV();
    // Without valid rotate input the angles, rotationInput and its timer all keep their values
    // from the frame before.
    if (input->GetInput(InputType::Rotate).Valid) RotateCamera(input->GetInput<Vector2>(InputType::Rotate, Vector2()));
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

void ThirdPersonCameraModeBIG::UpdateFOV() { camera()->SetFieldOfView(Param("FOV")); }

void ThirdPersonCameraModeBIG::RotateCamera(const Vector2& v) {
    rotationInput = v.sqrMagnitude() > Mathf::Epsilon;
    // Holds the time since the last look input; the follow swing, the pitch return and the auto
    // reset all depend on it.
    rotationInputTimeout += Engine::Time::deltaTime();
    if (rotationInput) {
        hasRotated = true;
        rotationInputTimeout = 0.0f;
    }
    // The angles are read back from the camera, so turns that UpdateAutoReset and UpdateAutoAim
    // made to its direction carry over into this frame instead of being undone.
    Math::ToSpherical(cameraTransform()->forward(), rotX, rotY);
    rotY += Param("RotationSpeedY") * v.y;
    rotX += Param("RotationSpeedX") * v.x;
    rotY = ClampPitch(rotY, Param("RotationYMax"), Param("RotationYMin"));
}

void ThirdPersonCameraModeBIG::UpdateFollow() {
    const float dt = Engine::Time::deltaTime();
    // Height is left out, so a jump or a fall does not count as movement.
    const float horizontal = Vector2(targetPos.x - lastTargetPos.x, targetPos.z - lastTargetPos.z).magnitude();
    // The cap limits the swing after a teleport: 20 units in 0.02 s count as 250 per second, not
    // 1000. A frame time near zero gives 0 instead of a division by it.
    targetVelocity = dt > Mathf::Epsilon ? std::min(horizontal, 5.0f) / dt : 0.0f;
    const Input::InputManager* input = InputManager.Get();
    if (!input || !input->GetInput(InputType::Move).Valid) return;
    Vector2 m = input->GetInput<Vector2>(InputType::Move, Vector2());
    m = m.magnitude() > 0.00001f ? m.normalized() : Vector2();
    // The sine of this angle is the sideways share of the move: 0 straight ahead or without a
    // move, 1 fully right, −1 fully left. The timer factor brings the swing in over the first
    // second after look input ends, so it does not fight the player.
    rotX += Mathf::Clamp(rotationInputTimeout, 0.0f, 1.0f) * targetVelocity * Param("FollowCoef") * std::sin(std::atan2(m.x, m.y)) *
            dt * 0.2f;
}

Vector3 ThirdPersonCameraModeBIG::GetOffsetPos() const {
    const Config::Config* c = config.Get();
    return HorizontalOffset(c && c->IsVector3("TargetOffset") ? c->GetVector3("TargetOffset") : Vector3::zero);
}

void ThirdPersonCameraModeBIG::UpdateDistance() {
    const Vector3 p = targetPos + GetOffsetPos();
    const Vector3 h = GetTargetHeadPos();
    // currCollisionTargetDist is the clear share of the way from the head: 1 keeps the full
    // offset, 0 looks at the head itself, and 0.75 moves the point a quarter of the way back to
    // the head.
    cameraTarget = p + (h - p) * Mathf::Clamp(1.0f - currCollisionTargetDist, 0.0f, 1.0f);
}

void ThirdPersonCameraModeBIG::UpdateYRotation() {
    // The player's own look input takes precedence, and while the hero stands still the chosen
    // pitch stays.
    if (rotationInput || targetVelocity <= 0.1f) return;
    // rotY is the pitch negated and in radians, while DefaultYRotation is in degrees, so the blend
    // is done in degrees and converted back. With pitch 20, default 0 and k 0.1 the pitch becomes
    // 18 and rotY about −0.314.
    const float pitch = -rotY * Mathf::Rad2Deg;
    const float k = Mathf::Clamp(Mathf::Clamp(rotationInputTimeout, 0.0f, 1.0f) *
                                     Mathf::Clamp(targetVelocity * Param("AutoYRotation") * Engine::Time::deltaTime(), 0.0f, 1.0f),
                                 0.0f, 1.0f);
    rotY = -(pitch + (Param("DefaultYRotation") - pitch) * k) * Mathf::Deg2Rad;
}

void ThirdPersonCameraModeBIG::UpdateDir() {
    activateTimeout -= Engine::Time::deltaTime();
    // While this timer runs, the pitch worked out earlier in the frame is discarded.
    if (activateTimeout > 0.0f) {
        rotY = -Param("DefaultYRotation") * Mathf::Deg2Rad;
        rotX = TargetYaw(rotX);
    }
    Vector3 dir = Math::ToCartesian(rotX, rotY);
    // The reset bends only dir, not rotX and rotY; RotateCamera picks the change up from the
    // camera's forward.
    UpdateAutoReset(dir);
    SetCameraForward(dir);
    Engine::Transform* cam = cameraTransform();
    // The direction must be set first, because the camera is placed backward along it.
    cam->SetPosition(cameraTarget - cam->forward() * targetDistance);
    if (CameraCollision* service = collision.Get()) cam->SetPosition(service->ClearPosition(cameraTarget, cam->position()));
    lastTargetPos = targetPos;
}

void ThirdPersonCameraModeBIG::UpdateAutoReset(Vector3& dir) {
    // While the game holds the mouse pointer the mouse is the player's eyes: a look that rests is where he
    // wants to look, not a thumb that left the pad.
    if (!AutoReset || CursorLock::IsLocked()) return;
    const float dt = Engine::Time::deltaTime();
    resetTimeout -= dt;
    // Look input within the last 0.1 s restarts the wait, so with AutoResetTimeout 1 the swing
    // begins about 1.1 s after the input stops.
    if (rotationInputTimeout < 0.1f) resetTimeout = AutoResetTimeout;
    if (resetTimeout >= 0.0f || !hasRotated) return;
    const float y = -Param("DefaultYRotation") * Mathf::Deg2Rad;
    const float a = TargetYaw(rotX);
    // Within 0.1 radian on both angles the swing counts as done, and it stays off until the player
    // looks around again.
    if (std::fabs(a - rotX) < 0.1f && std::fabs(y - rotY) < 0.1f) hasRotated = false;
    const Vector3 behind = Math::ToCartesian(a, y);
    const Engine::Quaternion q = Engine::Quaternion::FromToRotation(dir, behind);
    // An exponential approach: the same swing at any frame rate (a factor of frame time × 10 would reach 1, a
    // jump, at 10 fps).
    const float share = 1.0f - std::exp(-dt * AutoResetSpeed * 10.0f);
    // At 60 frames a second and AutoResetSpeed 1, each frame covers about 0.15 of the angle that
    // is left.
    dir = Engine::Quaternion::Slerp(Engine::Quaternion::identity, q, share) * dir;
}

void ThirdPersonCameraModeBIG::UpdateAutoAim() {
    const Game::Weapons::TargetManager* targeting = Game::Weapons::TargetManager::Instance();
    if (!targeting || !targeting->UseAutoAim) return;
    const Engine::Transform* aimTarget = targeting->AutoAimTarget.Get();
    if (aimTarget && !aimTarget->gameObject()->activeInHierarchy()) return;
    const Input::InputManager* input = InputManager.Get();
    const bool aiming = input && input->GetInput<bool>(InputType::Aim, false);
    // After a pull has run its full time, this flag blocks another until the aim input is released
    // or the target is gone. That frame only clears the flag and the timer; a new pull can start
    // on the next one.
    if (currentAutoAimPerformed) {
        if (aiming && aimTarget) return;
        currentAutoAimDuration = 0.0f;
        currentAutoAimPerformed = false;
        return;
    }
    if (!aiming || !aimTarget) return;
    Engine::Transform* cam = cameraTransform();
    const float dt = Engine::Time::deltaTime();
    const Vector3 f = cam->forward();
    const Vector3 toTarget = aimTarget->position() + targeting->TargetLocalOffset() - cam->position();
    // The blend factor is clamped to 1, so a long frame cannot carry the direction past the
    // target.
    SetCameraForward(f + (toTarget - f) * Mathf::Clamp(AutoAimSensitivity * dt, 0.0f, 1.0f));
    currentAutoAimDuration += dt;
    if (currentAutoAimDuration >= AutoAimDuration) currentAutoAimPerformed = true;
}

}  // namespace Game::Character::Modes
