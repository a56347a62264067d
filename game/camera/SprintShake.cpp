/*
 * Adds a wandering rotation to the camera on each update by taking off the angles of the update
 * before and putting on new ones, so the offsets do not pile up.
 */
#include "game/camera/SprintShake.h"

#include "game/camera/SmoothRandom.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Game::Character::CameraEffects {

Engine::Vector3 ShakeEffect::Shake(Engine::Transform& camera, const Engine::Vector3& oldDiff, float size, float speed) {
    const Engine::Vector3 angles = SmoothRandom::GetVector3(speed) * size;
    camera.SetRotation(Engine::Quaternion::Euler(camera.eulerAngles() - oldDiff + angles));
    return angles;
}

// Starting from zero means the first update subtracts nothing.
void ShakeEffect::OnPlay() { diff = Engine::Vector3::zero; }

void ShakeEffect::OnUpdate() {
    Engine::Transform* camera = cameraTransform();
    if (!camera) return;
    size = ByFade(Size);
    diff = Shake(*camera, diff, size, Speed);
}

}  // namespace Game::Character::CameraEffects
