/*
 * Answers a vehicle entering the water trigger with one timed chain: the entry check starts
 * ExitSequence, which puts the hero out through the hub and then starts Sinking alongside itself.
 * The cannotThowout flag latches the chain, so further trigger entries are ignored until it
 * clears.
 */
#include "game/vehicles/WaterScript.h"

#include "game/city/npc/EntityManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

void WaterScript::OnTriggerEnter(Engine::Collider& other) {
    if (cannotThowout) return;
    vehicle = other.GetComponentInParent<DrivableVehicle>();
    DrivableVehicle* entered = vehicle.Get();
    if (!entered || !entered->playerDriving) return;
    // playerDriving outlives the hero's get-out: only the vehicle he sits in now puts him out.
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (!hub || !hub->inVehicle || hub->LastDrivableVehicle.Get() != entered) return;
    // Set before the routine starts, so a second collider of the same vehicle cannot start another
    // chain. It stays set for about 1.0 + 2.2 + 3.0 = 6.2 seconds.
    cannotThowout = true;
    StartRoutine(ExitSequence());
}

Engine::Routine WaterScript::ExitSequence() {
    co_await Engine::WaitSeconds(GetOutDelay);
    Engine::Log::Info(GetOutMessage);
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->GetOutFromVehicle(false);
    co_await Engine::WaitSeconds(SinkDelay);
    // Started without being awaited, so the 3-second tail below runs during the hero's 3 seconds
    // under water, not after them.
    StartRoutine(Sinking());
    co_await Engine::WaitSeconds(SequenceTail);
    cannotThowout = false;
}

Engine::Routine WaterScript::Sinking() {
    HitEntity* entity = Game::Character::Extras::EntityManager::Instance().Player();
    Engine::Ref<Game::Character::CharacterController::Player> hero =
        entity ? entity->GetComponent<Game::Character::CharacterController::Player>() : nullptr;
    // A hero not registered with the entity registry is still the hub's.
    if (!hero.Get())
        if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hero = hub->Player();
    if (Game::Character::CharacterController::Player* sinking = hero.Get()) {
        sinking->SetEnabled(false);
        Engine::Transform* t = sinking->transform();
        const Engine::Vector3 at = t->position();
        t->SetPosition({at.x, SinkHeight, at.z});
        co_await Engine::WaitSeconds(SunkTime);
        // Read again through the reference, because the hero may have gone during the wait.
        if (Game::Character::CharacterController::Player* back = hero.Get()) back->SetEnabled(true);
    }
    co_await Engine::WaitSeconds(SinkEnd);
}

}  // namespace Game::Vehicle
