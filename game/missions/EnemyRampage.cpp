/*
 * Links a hit entity's death event to the enemy groups' kill count. Init subscribes and remembers
 * the entity, and OnDestroy uses that memory to unsubscribe.
 */
#include "game/missions/EnemyRampage.h"

#include "game/missions/EnemyGroupManager.h"

#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"

namespace Game::Missions {

void EnemyRampage::DeclareMessages(Engine::MessageTable& table) { table.Add("justRagdollMsg", &EnemyRampage::justRagdollMsg); }

void EnemyRampage::Init() {
    auto* entity = GetComponent<Game::Character::CharacterController::HitEntity>();
    // Subscribing twice to one entity would count a single death twice.
    if (!entity || heard_.Get() == entity) return;
    entity->DiedEvent.Add({this, &EnemyRampage::onDieEvent_});
    heard_ = entity;
}

void EnemyRampage::onDieEvent_() {
    if (EnemyGroupManager* manager = EnemyGroupManager::instance.Get()) manager->OnEnemyDefeated(transform());
}

void EnemyRampage::OnDestroy() {
    // A pooled body outlives its marker, so the handler must not stay behind on it.
    if (auto* entity = heard_.Get()) entity->DiedEvent.Remove({this, &EnemyRampage::onDieEvent_});
    heard_ = nullptr;
}

}  // namespace Game::Missions
