/*
 * Keeps a helper object as the viewpoint and moves the camera toward it on each update. Init and
 * SetCameraTarget both place the helper, so the target may arrive before or after Init.
 */
#include "game/camera/ShopCameraMode.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Game::Character::Modes {

void ShopCameraMode::Init() {
    CameraMode::Init();
    PositionFinderInit();
}

void ShopCameraMode::SetCameraTarget(Engine::Transform* target) {
    Target = target;
    PositionFinderInit();
}

void ShopCameraMode::PositionFinderInit() {
    Engine::Transform* target = Target.Get();
    if (!target) return;
    if (!positionFinder.Get()) positionFinder = Engine::GameObject::Create("Position Finder");
    Engine::Transform* finder = positionFinder->transform();
    finder->SetParent(target->parent(), false);
    finder->SetLocalRotation(target->localRotation());
    // The finder shares the target's parent, so the target's local y and z can be reused directly.
    const Engine::Vector3 local = target->localPosition();
    finder->SetLocalPosition(Engine::Vector3(-2.0f, local.y, local.z));
    finder->LookAt(target->position());
}

void ShopCameraMode::GameUpdate() {
    Engine::GameObject* finder = positionFinder.Get();
    Engine::Transform* cam = cameraTransform();
    if (!finder || !cam) return;
    // At a CameraSpeed of 0.01 each update covers 1% of the remaining way, so about 37% is left
    // after 100 updates.
    cam->SetPosition(Engine::Vector3::Lerp(cam->position(), finder->transform()->position(), Engine::Mathf::Clamp01(CameraSpeed)));
    cam->SetRotation(Engine::Quaternion::Slerp(cam->rotation(), finder->transform()->rotation(), CameraSpeed));
}

}  // namespace Game::Character::Modes
