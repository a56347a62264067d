/*
 * Orbits the camera around the target: PostUpdate sets the field of view, turns the angles,
 * shortens the distance if asked, then places the camera. The yaw is read back from the camera's
 * own forward vector each frame, so the orbit goes on from wherever the camera looks. UpdateDir
 * must come last, as it uses the rotX, rotY and targetDistance the earlier steps leave.
 */
#include "game/camera/DeadCameraMode.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/DeadConfig.h"
#include "game/camera/Math.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace Game::Character::Modes {

using Utils::Math;

void DeadCameraMode::Init() {
    CameraMode::Init();
    if (Engine::Transform* cam = cameraTransform()) cam->LookAt(cameraTarget);
    config = GetComponent<Config::DeadConfig>();
}

void DeadCameraMode::OnActivate() {
    // With "Collision" off no later step here changes this distance, so it stays the orbit's
    // radius.
    if (Engine::Transform* cam = cameraTransform()) targetDistance = Engine::Vector3::Distance(cam->position(), cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    if (!config.Get() || !cameraTransform()) return;
    UpdateFOV();
    RotateCamera();
    if (config->GetBool("Collision")) UpdateCollision();
    UpdateDir();
}

void DeadCameraMode::UpdateFOV() { camera()->SetFieldOfView(config->GetFloat("FOV")); }

void DeadCameraMode::RotateCamera() {
    Math::ToSpherical(cameraTransform()->forward(), rotX, rotY);
    angle = config->GetFloat("RotationSpeed") * Engine::Time::deltaTime();
    // "Angle" is positive looking down and rotY positive up: 50 degrees becomes about -0.873
    // radians, replacing the pitch just read.
    rotY = -config->GetFloat("Angle") * Engine::Mathf::Deg2Rad;
    rotX += angle;
}

Engine::Vector3 DeadCameraMode::GetOffsetPos() const {
    const Config::Config* c = config.Get();
    return HorizontalOffset(c && c->IsVector3("TargetOffset") ? c->GetVector3("TargetOffset") : Engine::Vector3::zero);
}

void DeadCameraMode::UpdateCollision() {
    CameraCollision* service = collision.Get();
    if (!service) return;
    float fraction = 1.0f;
    float allowed = config->GetFloat("Distance");
    service->ProcessCollision(cameraTarget, GetTargetHeadPos(), cameraTransform()->forward(), allowed, fraction, allowed);
    targetDistance = service->StepDistance(targetDistance, allowed);
}

void DeadCameraMode::UpdateDir() {
    const Engine::Vector3 forward = Math::ToCartesian(rotX, rotY);
    // Without a target the last cameraTarget stays the centre of the orbit.
    if (Engine::Transform* target = Target.Get()) cameraTarget = target->position() + GetOffsetPos();
    SetCameraForward(forward);
    cameraTransform()->SetPosition(cameraTarget - forward * targetDistance);
}

}  // namespace Game::Character::Modes
