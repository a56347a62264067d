/*
 * Puts the camera at the target plus offset and then turns it toward the target; LookAt depends on
 * the position set before it.
 */
#include "game/camera/ThirdPersonCameraMode.h"

namespace Game::Character::Modes {

void ThirdPersonCameraMode::PostUpdate() {
    Engine::Transform* target = Target.Get();
    Engine::Transform* cam = cameraTransform();
    if (!target || !cam) return;
    cameraTarget = target->position();
    cam->SetPosition(cameraTarget + offset);
    cam->LookAt(cameraTarget);
}

}  // namespace Game::Character::Modes
