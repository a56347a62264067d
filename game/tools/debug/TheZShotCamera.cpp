/*
 * Moves a camera rig at constant rates, scaled by frame time; each missing reference drops just
 * the steps that need it.
 */
#include "game/tools/debug/TheZShotCamera.h"

#include "engine/core/Time.h"

namespace Game::Tools {

void TheZShotCamera::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    Engine::Transform* camera = cameraT.Get();
    if (camera && target) camera->LookAt(target.Get());
    if (Engine::Transform* around = pivot.Get()) {
        around->Rotate(Engine::Vector3::up, rotationSpeed * dt, Engine::Space::Self);
        around->Translate(Engine::Vector3::up * (moveSpeed * dt), Engine::Space::Self);
    }
    // Local position is measured in the parent's space, so the pull-back runs along the parent's z
    // axis.
    if (camera) camera->SetLocalPosition(camera->localPosition() - Engine::Vector3::forward * (distantSpeed * dt));
}

}  // namespace Game::Tools
