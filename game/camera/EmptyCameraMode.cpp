/*
 * Aims the camera at cameraTarget once, in Init, and adds no per-frame step of its own.
 */
#include "game/camera/EmptyCameraMode.h"

#include "game/camera/EmptyConfig.h"

namespace Game::Character::Modes {

void EmptyCameraMode::Init() {
    CameraMode::Init();
    if (Engine::Transform* cam = cameraTransform()) cam->LookAt(cameraTarget);
    config = GetComponent<Config::EmptyConfig>();
}

}  // namespace Game::Character::Modes
