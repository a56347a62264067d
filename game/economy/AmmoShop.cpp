/*
 * Slides display weapons along their local x and lends the camera to the one on show. InitCamera
 * saves the camera's mode and target before replacing them, and DeInitCamera puts the saved pair
 * back, so the two belong together. DeInitShop starts the slide back and returns the camera
 * without waiting for the slide to end.
 */
#include "game/economy/AmmoShop.h"

#include "game/camera/CameraManager.h"
#include "game/camera/CameraMode.h"

#include "engine/core/Log.h"

namespace Game::Shop {

void AmmoShop::DeInitShop() {
    StartRoutine(MoveWeapon(lastMovableObject, false));
    DeInitCamera();
}

Engine::Routine AmmoShop::MoveWeapon(Engine::Ref<Engine::GameObject> weaponGameObject, bool forward) {
    // The reference is resolved again each frame, so the routine ends by itself if the model is
    // destroyed during the slide.
    while (Engine::GameObject* model = weaponGameObject.Get()) {
        Engine::Transform* t = model->transform();
        const Engine::Vector3 at = t->localPosition();
        const Engine::Vector3 target(forward ? static_cast<float>(PushStrength) : 0.0f, at.y, at.z);
        t->SetLocalPosition(Engine::Vector3::MoveTowards(at, target, PushSpeed));
        // Only x differs from the target, so this measures the remaining slide. It may stop up to
        // 0.1 short: a model that reaches x = -0.95 on its way to -1 stays there.
        if (Engine::Vector3::Distance(t->localPosition(), target) < 0.1f) co_return;
        co_await Engine::EndOfFrame();
    }
}

void AmmoShop::MoveWeaponImmediatly(Engine::GameObject* weaponGameObject, bool forward) {
    // A slide still running would pull the model away from the position set here, so the routines
    // stop first.
    StopAllRoutines();
    if (!weaponGameObject) return;
    Engine::Transform* t = weaponGameObject->transform();
    Engine::Vector3 at = t->localPosition();
    at.x = forward ? static_cast<float>(PushStrength) : 0.0f;
    t->SetLocalPosition(at);
}

void AmmoShop::InitCamera() {
    auto* cameras = Game::Character::CameraManager::Instance();
    if (!cameras) return;
    // Both values must be read before SetMode, or leaving the shop would restore the shop's own
    // camera.
    oldCameraMode = cameras->currMode;
    oldCameraTarget = cameras->CameraTarget;
    cameras->SetMode(cameraMode.Get(), false);
    if (currentWeapIndex < 0 || currentWeapIndex >= static_cast<int>(Weapons.size())) {
        Engine::Log::Error("AmmoShop: no weapon {} on display ({} weapons)", currentWeapIndex, Weapons.size());
        return;
    }
    if (Engine::GameObject* shown = Weapons[static_cast<std::size_t>(currentWeapIndex)].WeaponObject.Get())
        cameras->SetCameraTarget(shown->transform());
}

void AmmoShop::DeInitCamera() {
    auto* cameras = Game::Character::CameraManager::Instance();
    if (!cameras) return;
    cameras->SetCameraTarget(oldCameraTarget.Get());
    cameras->SetMode(oldCameraMode.Get(), false);
}

}  // namespace Game::Shop
