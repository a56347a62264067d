/*
 * Turns trigger entries into quest events: the hero's sensor starts a quest or reports a point
 * reached, and the hero's vehicle reports a point reached by driving. The two markers for a hero
 * on foot put themselves back into the pool, while the vehicle marker stays out until its task
 * takes it. Without a hub no event is sent.
 */
#include "game/quests/QwestMarkers.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/CharacterSensor.h"
#include "game/hero/CharacterSource.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

using Game::Character::CharacterController::CharacterSensor;
using Game::Character::CharacterController::CharacterSource;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::GlobalComponent::Qwest {

namespace {

bool IsHeroSensor(Engine::Collider& other) { return other.gameObject()->GetComponent<CharacterSensor>() != nullptr; }

void GiveBack(Engine::Component& marker) {
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(marker.gameObject());
}

}  // namespace

void QwestStart::OnTriggerEnter(Engine::Collider& other) {
    if (!GameEventManager::HasInstance() || !IsHeroSensor(other)) return;
    GameEventManager& hub = GameEventManager::Instance();
    if (hub.CurrentTimeQwest) return;
    hub.StartQwest(Qwest);
    GiveBack(*this);
}

void QwestPoint::OnTriggerEnter(Engine::Collider& other) {
    if (!IsHeroSensor(other)) return;
    // The task and the position are read before the marker goes back, because the hook that runs
    // on its return clears Task and the event still needs both.
    BaseTask* task = Task;
    Task = nullptr;
    const Engine::Vector3 position = transform()->position();
    GiveBack(*this);
    if (GameEventManager::HasInstance()) GameEventManager::Instance().Event->PointReachedEvent(position, task);
}

void QwestVehiclePoint::SetRadius(float radius) {
    if (auto* sphere = GetComponent<Engine::SphereCollider>()) sphere->SetRadius(radius);
}

void QwestVehiclePoint::OnTriggerEnter(Engine::Collider& other) {
    // The collider alone does not prove that the hero is driving, so the interactions manager is
    // asked as well.
    if (!other.gameObject()->GetComponent<CharacterSource>()) return;
    PlayerInteractionsManager* players = PlayerInteractionsManager::Instance();
    if (!players || !players->IsDrivingAVehicle() || !GameEventManager::HasInstance()) return;
    // The vehicle goes along with the event so that the task can check its model and kind before
    // it accepts the entry.
    GameEventManager::Instance().Event->PointReachedByVehicleEvent(transform()->position(), Task,
                                                                   players->LastDrivableVehicle.Get());
}

}  // namespace Game::GlobalComponent::Qwest
