/*
 * Adds a pitch kick on top of the camera's current rotation, following a rise and then a settle
 * curve over the effect's time.
 */
#include "game/camera/FireKick.h"

#include "game/camera/Interpolation.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Game::Character::CameraEffects {

using Utils::Interpolation;

void FireKick::OnPlay() {
    diff = 0.0f;
    KickTime = Engine::Mathf::Clamp(KickTime, 0.0f, Length);
}

void FireKick::OnUpdate() {
    Engine::Transform* camera = cameraTransform();
    if (!camera) return;
    const Engine::Vector3 e = camera->eulerAngles();
    const float t = timeout;
    float k = 0.0f;
    // With KickTime 0 a non-negative t lands here, so t / KickTime is not reached.
    if (t >= KickTime) {
        // A kick as long as the effect has nothing left to settle over.
        const float settle = Length - KickTime;
        k = settle > 0.0f ? Interpolation::LerpS(KickAngle, 0.0f, (t - KickTime) / settle) : 0.0f;
    } else {
        k = Interpolation::LerpS2(0.0f, KickAngle, t / KickTime);
    }
    // Takes back last frame's kick before adding the new one: after 2 degrees (diff -2), a k of 3
    // changes the pitch by +2 - 3 = -1.
    camera->SetRotation(Engine::Quaternion::Euler(e.x - diff - k, e.y, e.z));
    diff = -k;
}

}  // namespace Game::Character::CameraEffects
