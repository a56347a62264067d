/*
 * Swaps a robot car for its robot: DropPassangers halts the car, draws the robot from the pool,
 * ties the traffic slot and the death event to it and starts its transformation. The transformer
 * reference links the stages: it is set there and read by ChangeDropedCopKillEvent to take the
 * death subscription back.
 */
#include "game/vehicles/TransformerAutopilot.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/combat/powers/Transformer.h"
#include "game/combat/powers/CarTransformer.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/WaterSensor.h"

using Game::Character::CharacterController::Transformer;
using Game::Character::CharacterController::TransformerForm;

using Game::Character::CharacterController::CarTransformer;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

using Game::GlobalComponent::PoolManager;
using Game::Traffic::TrafficManager;

namespace {

// The slot is freed even when the robot is null or has no Transformer; only the DeInit depends on
// those.
void FreeTransformerSlot(Engine::GameObject* robot) {
    if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->FreeTransformerVehicleSlot();
    if (auto* form = robot ? robot->GetComponent<::Transformer>() : nullptr) form->DeInit();
}

}  // namespace

// The address is the key, not the value: it is the same on every call and no other object shares
// it.
const void* TransformerAutopilot::TransformerSlotKey() {
    static const char key = 0;
    return &key;
}

void TransformerAutopilot::DropPassangers() {
    DriverExit = true;
    Engine::RigidBody* body = rootBody.Get();
    if (body) body->SetVelocity(Engine::Vector3::zero);
    isWorking = false;
    Halt();
    PoolManager* pools = PoolManager::TryInstance();
    auto* car = body ? body->GetComponent<CarTransformer>() : nullptr;
    // Without the pool, a CarTransformer or a robot template the car merely stops, and no slot is
    // taken.
    if (!pools || !car || !car->NPCRobotPrefab.Get()) return;
    Engine::Transform* vehicle = transform()->parent();
    Engine::GameObject* robot = pools->GetFromPool(car->NPCRobotPrefab.Get());
    // Stored before the null check, so a failed draw also clears the robot of an earlier drop.
    transformer = robot;
    if (!robot) return;
    pools->AddBeforeReturnEvent(robot, Game::GlobalComponent::PoolEventProcessor::PoolEvent::Keyed(TransformerSlotKey(), &FreeTransformerSlot));
    if (vehicle) robot->transform()->SetPosition(vehicle->position());
    // Subscribed through the base pointer and base method, exactly as the removal names them; the
    // virtual call still reaches this class's override.
    if (auto* entity = robot->GetComponent<HitEntity>())
        entity->DiedEvent += Engine::Delegate<>(static_cast<Autopilot*>(this), &Autopilot::DropedCopKillEvent);
    if (auto* npc = robot->GetComponent<Game::Enemy::BaseNPC>(); npc && npc->WaterSensor.Get()) npc->WaterSensor->Reset();
    // The robot unfolds out of the car, which goes back to its pool.
    if (auto* form = robot->GetComponent<::Transformer>()) {
        form->currentForm = TransformerForm::Car;
        PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
        form->Transform(vehicle ? vehicle->gameObject() : nullptr, hub ? hub->Player() : nullptr);
    }
    if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->TakeTransformerVehicleSlot();
    // This is the autopilot's own object; the car is its parent and is handed to Transform
    // instead.
    pools->ReturnToPool(gameObject());
}

void TransformerAutopilot::ChangeDropedCopKillEvent() {
    Engine::GameObject* robot = transformer.Get();
    if (auto* entity = robot ? robot->GetComponent<HitEntity>() : nullptr)
        entity->DiedEvent -= Engine::Delegate<>(static_cast<Autopilot*>(this), &Autopilot::DropedCopKillEvent);
}

}  // namespace Game::Vehicle
