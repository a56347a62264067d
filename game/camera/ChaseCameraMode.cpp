/*
 * Runs an orbiting camera in two halves that share the follow point, the angles and the collision
 * distances. The fixed step samples the target, updates collision and lets the derived mode move
 * the follow point; PostUpdate then turns look input into angles, picks the point to look at and
 * places the camera behind it. Init has to come first, since it finds the parameter store, and
 * both halves do nothing while there is none.
 */
#include "game/camera/ChaseCameraMode.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/Config.h"
#include "game/camera/Controls.h"
#include "game/camera/FollowSteps.h"
#include "game/camera/InputManager.h"
#include "game/camera/Math.h"
#include "game/camera/RingPrimitive.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Game::Character::Modes {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;
using Utils::Math;

float ChaseCameraMode::Param(std::string_view key) const { return config->GetFloat(key); }

bool ChaseCameraMode::DeadZoneIsZero() const { return config->GetVector2("DeadZone").sqrMagnitude() <= Mathf::Epsilon; }

void ChaseCameraMode::Init() {
    CameraMode::Init();
    const Engine::Transform* target = Target.Get();
    const Vector3 targetPosition = target ? target->position() : cameraTarget;
    if (LerpFromLastPos) targetPos = targetPosition;
    if (Engine::Transform* cam = cameraTransform()) cam->LookAt(cameraTarget);
    config = FindStore();
    // Starting from the target's present position keeps the first measured velocity from being a
    // jump from some stale point.
    lastTargetPos = targetPosition;
    targetVelocity = Vector3::zero;
    if (dbgRing && !debugRing.Get())
        debugRing = Utils::RingPrimitive::Create(3.0f, 3.0f, 0.1f, 50, Engine::Color(1, 0, 0, 1));
    targetFilter = Input::PositionFilter(10, 1.0f);
    targetFilter.Reset(targetPosition);
    velocityFilter = Input::PositionFilter(10, 1.0f);
    velocityFilter.Reset(Vector3::zero);
    resetTimeout = 0.0f;
}

void ChaseCameraMode::OnActivate() {
    SetCameraConfigMode(DefaultConfiguration);
    activateTimeout = 1.0f;
    targetVelocity = Vector3::zero;
}

void ChaseCameraMode::Reset() { activateTimeout = 1.0f; }

void ChaseCameraMode::MeasureVelocity(const Vector3& position, float dt) {
    // dt must be above zero. lastTargetPos is only read here, so the caller has to move it on
    // after measuring.
    targetVelocity = (position - lastTargetPos) / dt;
    velocityFilter.AddSample(targetVelocity);
}

void ChaseCameraMode::PullIntoDeadZone(const Vector3& goal, float dt) {
    Modes::PullIntoDeadZone(targetPos, goal, config->GetVector2("DeadZone"), cameraTransform(), springVelocity, Param("Spring"), dt,
                            dbgRing ? debugRing.Get() : nullptr);
}

void ChaseCameraMode::FixedStepUpdate() {
    const Engine::Transform* target = Target.Get();
    if (!config.Get() || !target) return;
    targetFilter.AddSample(target->position());
    // Collision runs before the follow, so it works with the targetPos left by the previous step.
    UpdateCollision();
    FollowTarget(Engine::Time::deltaTime());
}

void ChaseCameraMode::UpdateCollision() {
    const Engine::Transform* cam = cameraTransform();
    if (!cam) return;
    // The wanted distance includes the rollback that the latest UpdateDir derived from speed.
    StepCollision(collision.Get(), targetPos + GetOffsetPos(), GetTargetHeadPos(), cam->forward(), Param("Distance") + rollbackDistance,
                  {collisionTargetDist, collisionDistance, targetDistance, currCollisionTargetDist, collisionTargetVelocity},
                  Engine::Time::deltaTime());
}

void ChaseCameraMode::PostUpdate() {
    if (!config.Get() || !cameraTransform()) return;
    const Input::InputManager* input = InputManager.Get();
    if (input && input->GetInput<bool>(Input::InputType::Reset, false)) activateTimeout = 0.1f;
    UpdateFOV();
    RotateCamera();
    UpdateDistance();
    UpdateDir();
}

void ChaseCameraMode::UpdateFOV() { camera()->SetFieldOfView(Param("FOV")); }

void ChaseCameraMode::RotateCamera() {
    const float x = Controls::GetAxis(Controls::HorizontalR);
    const float y = Controls::GetAxis(Controls::VerticalR);
    // Comparing the squared length with Epsilon ignores a resting stick without needing a square
    // root.
    rotationInput = x * x + y * y > Mathf::Epsilon;
    // Despite its name this counts up: it holds the seconds since the last look input, and
    // UpdateAutoReset reads it that way.
    rotationInputTimeout += Engine::Time::deltaTime();
    if (rotationInput) {
        rotationInputTimeout = 0.0f;
        autoRotSpeed = Param("AutoTurnMinSpeed");
    }
    // The angles are taken afresh from the camera's real direction each frame, so a turn made
    // elsewhere, such as LookAt in Init, is carried on instead of undone.
    Math::ToSpherical(cameraTransform()->forward(), rotX, rotY);
    rotY += y * Param("RotationSpeedY");
    rotX += x * Param("RotationSpeedX");
    rotY = ClampPitch(rotY, Param("RotationYMax"), Param("RotationYMin"));
}

Vector3 ChaseCameraMode::GetOffsetPos() const {
    const Config::Config* c = config.Get();
    return HorizontalOffset(c && c->IsVector3("TargetOffset") ? c->GetVector3("TargetOffset") : Vector3::zero);
}

void ChaseCameraMode::UpdateDistance() {
    const Vector3 p = targetPos + GetOffsetPos();
    const Vector3 h = GetTargetHeadPos();
    // At 1 the camera looks at the offset follow point, at 0 at the head; 0.25 puts the point
    // three quarters of the way to the head.
    cameraTarget = p + (h - p) * Mathf::Clamp(1.0f - currCollisionTargetDist, 0.0f, 1.0f);
}

void ChaseCameraMode::UpdateDir() {
    activateTimeout -= Engine::Time::deltaTime();
    // While this runs, the angles RotateCamera has just computed are overwritten, so look input
    // has no effect.
    if (activateTimeout > 0.0f) {
        rotX = TargetYaw(rotX);
        rotY = HomePitch();
    }
    UpdateAutoReset();
    // The direction must be set before the position, which is measured back along cam->forward().
    SetCameraForward(Math::ToCartesian(rotX, rotY));
    // With "Distance" 6, "SpeedRollback" 0.02 and a speed of 20 the share is 0.4 and the rollback
    // 2.4; the clamp keeps it from exceeding "Distance" itself.
    rollbackDistance = Param("Distance") * Mathf::Clamp(Param("SpeedRollback") * velocityFilter.value().magnitude(), 0.0f, 1.0f);
    Engine::Transform* cam = cameraTransform();
    cam->SetPosition(cameraTarget - cam->forward() * targetDistance);
    if (CameraCollision* service = collision.Get()) cam->SetPosition(service->ClearPosition(cameraTarget, cam->position()));
    AfterPlacement();
}

void ChaseCameraMode::UpdateAutoReset() {
    if (!config->GetBool("AutoReset")) return;
    const float dt = Engine::Time::deltaTime();
    resetTimeout -= dt;
    // Input within the last 0.1 s rearms the full wait, so the countdown really starts once the
    // stick has rested that long.
    if (rotationInputTimeout < 0.1f) resetTimeout = Param("AutoResetTimeout");
    if (resetTimeout > 0.0f) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0.0f;

    const float minSpeed = Param("AutoTurnMinSpeed");
    const float kmh = targetVelocity.magnitude() * 3.6f;
    const float threshold = Param("WhenRotateSpeed");
    // Two thresholds stop the turn from flickering near the limit: with 20 km/h it starts above 20
    // and then holds while the speed stays above 2.
    const bool following = kmh > threshold || (autoCameraVelocityTurn && kmh > threshold * 0.1f);
    float yaw = rotX;
    if (following) {
        yaw = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        // Restarting the rate every frame keeps a pitch-only return from growing beyond one
        // acceleration step.
        autoRotSpeed = minSpeed;
        if (autoCameraVelocityTurn && kmh < threshold * 0.1f) autoCameraVelocityTurn = false;
    }

    const Vector3 current = Math::ToCartesian(rotX, rotY);
    const float homePitch = HomePitch();
    const float theta = Vector3::Angle(current, Math::ToCartesian(yaw, homePitch));  // degrees, as the rates
    // The rate follows the remaining angle between the present rate and its next step up, never below.
    const float s = autoRotSpeed;
    // With a rate of 10 and a factor of 1.1 the next step is 11: an angle of 50 gives 11, 10.5
    // gives 10.5, and 4 stays at 10.
    const float hi = std::min(s * Param("AutoTurnAcceleration"), Param("AutoTurnMaxSpeed"));
    autoRotSpeed = theta < s ? s : (theta > hi ? hi : theta);
    // The turn goes round the vertical and the pitch home apart: the shortest arc between two views of one
    // pitch runs over the top, and for a vehicle that reverses (half a turn) straight through looking down.
    const float share = theta <= 0.0f ? 1.0f : std::min(1.0f, autoRotSpeed * dt / theta);
    // DeltaAngle takes the short way round, so 170 to -170 degrees is a turn of 20. At 60 °/s,
    // 0.02 s and 12 degrees left, share is 0.1 of both yaw and pitch.
    const float yawStep = Mathf::DeltaAngle(rotX * Mathf::Rad2Deg, yaw * Mathf::Rad2Deg) * Mathf::Deg2Rad * share;
    const float pitchStep = (homePitch - rotY) * share;
    if (theta * share < 1e-4f) autoRotSpeed = minSpeed;  // aligned
    rotX += yawStep;
    rotY += pitchStep;
}

}  // namespace Game::Character::Modes
