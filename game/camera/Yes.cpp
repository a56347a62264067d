/*
 * Adds a sine swing to the camera's rotation by differences: each frame takes off the swing
 * applied last and puts on the new one. Both nods share Swing for the held position and diff for
 * the last swing.
 */
#include "game/camera/Yes.h"

#include "game/camera/Interpolation.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Game::Character::CameraEffects {

void NodEffect::OnPlay() {
    // A swing left from an earlier play would otherwise be taken off in the first frame.
    diff = 0.0f;
    if (const Engine::Transform* camera = cameraTransform()) origPos = camera->position();
}

float NodEffect::Swing(Engine::Transform& camera) {
    size = ByFade(Angle);
    currPos = fadeState == FadeState::FadeOut
                  ? Utils::Interpolation::LerpS2(origPos, camera.position(), fadeOutNormalized)
                  : origPos;
    camera.SetPosition(currPos);
    return size * std::sin(timeout * Speed);
}

void Yes::OnUpdate() {
    Engine::Transform* camera = cameraTransform();
    if (!camera) return;
    const Engine::Vector3 e = camera->eulerAngles();
    const float d = Swing(*camera);
    // With e.x 10, diff 0.5 and d 0.8 the pitch becomes 10.3.
    camera->SetRotation(Engine::Quaternion::Euler(e.x - diff + d, e.y, e.z));
    diff = d;
}

void No::OnUpdate() {
    Engine::Transform* camera = cameraTransform();
    if (!camera) return;
    const Engine::Vector3 e = camera->localEulerAngles();
    const float d = Swing(*camera);
    camera->SetLocalRotation(Engine::Quaternion::Euler(e.x, e.y - diff + d, e.z));
    diff = d;
}

}  // namespace Game::Character::CameraEffects
