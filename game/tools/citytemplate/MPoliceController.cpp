/*
 * Runs a pursuit for as long as the component is enabled. OnEnable puts an anchor at the player
 * and starts two routines with the same wait: one adds cars around him while the manager's count
 * is below activeStar, the other compares his distance from the anchor with the escape radius.
 * Getting far enough away deactivates the object, and OnDisable then stops the routines and
 * destroys the listed cars. UpdateStars sets the level that both the car limit and the radius
 * depend on.
 */
#include "game/tools/citytemplate/MPoliceController.h"

#include "game/city/world/ZudoroController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Game::Tools {

using Engine::Vector3;
using Game::World::ZudoroController;

namespace {

// The template manager with its player, or null.
ZudoroController* Manager() {
    ZudoroController* manager = ZudoroController::manager.Get();
    return manager && manager->player ? manager : nullptr;
}

}  // namespace

void MPoliceController::OnEnable() {
    if (!Manager()) {
        Engine::Log::Warning("MPoliceController: no city template manager with a player; no pursuit");
        return;
    }
    // An anchor that already exists is reused, so enabling again only moves it.
    if (!activePoint) activePoint = Engine::GameObject::Create(ActivePointName);
    MoveAnchorToPlayer();
    StartRoutine(SpawnRoutine());
    StartRoutine(EscapeRoutine());
}

void MPoliceController::MoveAnchorToPlayer() {
    ZudoroController* manager = Manager();
    if (!manager || !activePoint) return;
    activePoint->transform()->SetPosition(manager->player->position());
    if (policeEscapeArea) policeEscapeArea->transform()->SetPosition(activePoint->transform()->position());
}

Engine::Routine MPoliceController::SpawnRoutine() {
    for (;;) {
        co_await Engine::WaitSeconds(RoutineWait);
        SpawnCar();
    }
}

void MPoliceController::SpawnCar() {
    ZudoroController* manager = Manager();
    if (!manager || manager->policeCarCount >= activeStar) return;
    if (policeCars.empty() || !policeCars.front()) return;  // no car template: nothing is due
    const Vector3 player = manager->player->position();
    for (Engine::Collider* place : Engine::Physics::OverlapSphere(player, spawnRadius, ignoreMask)) {
        Engine::Transform* at = place->transform();
        // Places too close to the player are passed over; the first one beyond the minimum gets
        // the car, and the return keeps it to one car per call.
        if (Vector3::Distance(at->position(), player) <= MinSpawnDistance) continue;
        Engine::GameObject* car = Engine::Object::Instantiate(policeCars.front().Get(), at->position(), at->rotation());
        activePoliceCars.emplace_back(car);
        ++manager->policeCarCount;
        return;
    }
}

float MPoliceController::EscapeRadius() const {
    if (escapeDistance.empty()) return 0.0f;
    // The level is held within the list: with radii 50, 100 and 150, level 5 uses 150 and level 0
    // uses 50.
    const int star = std::clamp(activeStar, 1, static_cast<int>(escapeDistance.size()));
    return escapeDistance[static_cast<std::size_t>(star - 1)];
}

Engine::Routine MPoliceController::EscapeRoutine() {
    for (;;) {
        co_await Engine::WaitSeconds(RoutineWait);
        tTime += static_cast<int>(RoutineWait);
        ZudoroController* manager = Manager();
        if (!manager || !activePoint) continue;
        const float away = Vector3::Distance(manager->player->position(), activePoint->transform()->position());
        // Without the emptiness check the radius would be 0, and any step away from the anchor
        // would count as an escape.
        if (!escapeDistance.empty() && away > EscapeRadius()) {
            gameObject()->SetActive(false);  // escaped: the disable steps end the pursuit
            co_return;
        }
        // A player still inside the radius after escapeTime has the anchor moved to him, so he
        // must cover the whole distance again from there.
        if (static_cast<float>(tTime) > escapeTime) {
            MoveAnchorToPlayer();
            tTime = 0;
        }
    }
}

void MPoliceController::UpdateStars(int n) {
    if (escapeDistance.empty()) return;
    activeStar = std::clamp(n, 1, static_cast<int>(escapeDistance.size()));
    for (int i = 0; i < activeStar && i < static_cast<int>(stars.size()); ++i)
        if (Engine::UI::Image* star = stars[static_cast<std::size_t>(i)].Get()) star->SetColor({0, 0, 1, 1});
    if (Engine::GameObject* zone = policeEscapeArea.Get()) {
        // The scale is the diameter: a radius of 40 gives 80, which fits a zone one unit wide.
        const float width = 2.0f * EscapeRadius();
        zone->transform()->SetLocalScale({width, width, width});
        zone->SetActive(true);
    }
}

// Drops the reference only; the car itself stays, and OnDisable will no longer destroy it.
void MPoliceController::RemoveFromList(Engine::GameObject* car) {
    std::erase_if(activePoliceCars, [car](const Engine::Ref<Engine::GameObject>& r) { return r.Get() == car; });
}

void MPoliceController::OnDisable() {
    StopAllRoutines();
    // Asks for the manager directly, so the count is reset even when the manager has no player.
    if (ZudoroController* manager = ZudoroController::manager.Get()) manager->normalPeopleKilled = 0;
    for (auto& star : stars)
        if (star) star->SetColor({1, 1, 1, 1});
    if (policeEscapeArea) policeEscapeArea->SetActive(false);
    for (auto& car : activePoliceCars)
        if (car) Engine::Object::Destroy(car.Get());
    activePoliceCars.clear();
}

}  // namespace Game::Tools
