/*
 * Steps a captured pose toward the one the camera holds, then overwrites the camera with the
 * result. The velocities and elapsed time persist between calls, so a new blend has to start from
 * a newly captured object.
 */
#include "game/camera/CameraTransform.h"

#include "game/camera/Math.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Game::Character {

using Utils::Math;

CameraTransform::CameraTransform(const Engine::Camera& camera)
    : pos(camera.transform()->position()), rot(camera.transform()->rotation()), fov(camera.fieldOfView()) {}

bool CameraTransform::Interpolate(Engine::Camera& camera, float speed, float timeMax) {
    const float dt = Engine::Time::deltaTime();
    Engine::Transform* t = camera.transform();
    const Engine::Vector3 cameraPos = t->position();
    const Engine::Quaternion cameraRot = t->rotation();
    const float cameraFov = camera.fieldOfView();
    const float s = speedRatio * speed;

    pos = Math::SmoothDamp(pos, cameraPos, posVel, s, Math::Unbounded, dt);

    const Engine::Vector3 from = rot.eulerAngles();
    const Engine::Vector3 to = cameraRot.eulerAngles();
    Engine::Vector3 angles;
    for (int i = 0; i < 3; ++i) {
        // DeltaAngle turns the goal into the nearest equivalent angle: from 350 to 10 it aims at
        // 370, a turn of 20 degrees rather than 340 back.
        angles[i] = Math::SmoothDamp(from[i], from[i] + Math::DeltaAngle(from[i], to[i]), rotVel[i], s, Math::Unbounded, dt);
    }
    // A NaN angle would carry over into the following steps, so such a step keeps the last
    // rotation.
    if (!std::isnan(angles.x) && !std::isnan(angles.y) && !std::isnan(angles.z)) rot = Engine::Quaternion::Euler(angles);
    Math::CorrectRotationUp(rot);

    fov = Math::SmoothDamp(fov, cameraFov, fovVel, 0.05f, Math::Unbounded, dt);

    const bool done = Engine::Vector3::SqrDistance(pos, cameraPos) < 0.001f &&
                      Engine::Quaternion::Angle(rot, cameraRot) < 0.001f && std::fabs(fov - cameraFov) < 0.001f;

    timeout += dt;
    // Takes effect on the next step. With speed 0.5 and timeMax 1, after 0.25 s the smoothing time
    // is 0.75 * 0.5 = 0.375 s.
    speedRatio = 1.0f - Engine::Mathf::Clamp(timeMax > 0.0f ? timeout / timeMax : 1.0f, 0.0f, 1.0f);

    t->SetPositionAndRotation(pos, rot);
    camera.SetFieldOfView(fov);
    return !done;
}

}  // namespace Game::Character
