/*
 * Gives the input presets their common groundwork: the sample filters, slot writes that respect
 * Enabled, and a pick that turns a screen point into a world position through the view camera.
 */
#include "game/camera/GameInput.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraManager.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Game::Character::Input {

void GameInput::Awake() {
    mouseFilter = InputFilter(10, 0.5f);
    padFilter = InputFilter(10, 0.6f);
    resetInputArray = true;
}

void GameInput::UpdateInputMove() { padFilter.AddSample(0.0f, 0.0f); }

void GameInput::SetInput(InputArray& inputs, InputType type, Input::Box value) {
    Input& slot = inputs[static_cast<std::size_t>(type)];
    // A disabled slot keeps its old Value and Valid flag.
    if (!slot.Enabled) return;
    slot.Value = std::move(value);
    slot.Valid = true;
}

std::optional<Engine::Vector3> GameInput::FindWaypointPosition(const Engine::Vector2& screenPoint) {
    CameraManager* manager = CameraManager::Instance();
    Engine::Camera* camera = manager ? manager->ViewCamera.Get() : nullptr;
    if (!camera) return std::nullopt;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
    std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(ray, Engine::Physics::Infinity, Engine::Physics::AllLayers);
    if (hits.empty()) return std::nullopt;
    // The loop returns the first match, so the hits must run from near to far.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance() < b.distance(); });
    CameraCollision* collision = CameraCollision::Instance();
    for (const Engine::RaycastHit& hit : hits) {
        Engine::Collider* c = hit.collider();
        // Without a CameraCollision instance the nearest hit that has a collider counts.
        if (c && (!collision || collision->GetCollisionClass(*c) == ViewCollision::CollisionClass::Collision)) return hit.point();
    }
    // Here the ray did hit something, so the caller gets a value; testing for nullopt does not
    // tell this origin from a real point.
    return Engine::Vector3::zero;
}

}  // namespace Game::Character::Input
