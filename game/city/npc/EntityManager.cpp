/*
 * Keeps the lists of living, killed, player and ragdoll entities up to date and answers questions
 * from them. The hooks at the end feed it: an entity coming alive goes through Register and a
 * death through OnDeath, so an entity moves between the living and killed sets and can come back
 * when its object is reused. Alarms and pool clean-ups walk the living list. Lists hold weak
 * handles that are checked at each use, and stale ones are dropped when an entry is added or
 * removed.
 */
#include "game/city/npc/EntityManager.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/foundation/Hook.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Human.h"
#include "game/hero/LevelManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

using Game::Enemy::BaseStatusNPC;
using Game::Enemy::RagdollStatus;

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::RagdollWakeUper;

namespace Game::Character::Extras {

using CharacterController::Faction;
using CharacterController::FactionsManager;
using CharacterController::Relations;

namespace {

// Works without a FactionsManager too, whose Instance would throw. Then members of one faction are
// friends, except NoneFaction, and all other pairs are neutral.
Relations RelationsOf(Faction a, Faction b) {
    if (FactionsManager::HasInstance()) return FactionsManager::Instance().GetRelations(a, b);
    return a == b && a != Faction::NoneFaction ? Relations::Friendly : Relations::Neutral;
}

// Holds a handle, not a pointer, because the ragdoll may be gone when the wait is over.
Engine::Routine EndRagdollLater(Engine::Ref<::RagdollStatus> ragdoll) {
    co_await Engine::WaitSeconds(EntityManager::RagdollSweepDelay);
    if (::RagdollStatus* status = ragdoll.Get()) {
        if (RagdollWakeUper* wakeUp = status->wakeUper.Get()) wakeUp->DeInitRagdoll(true, true, false, 0);
    }
}

}  // namespace

// Created once and kept for the life of the process; a runtime reset empties the same object, so
// references to it stay good.
EntityManager& EntityManager::Instance() {
    static EntityManager* manager = [] {
        auto* created = new EntityManager();
        // The registry belongs to the running game: a runtime reset starts it empty.
        Engine::Runtime::resetting().Add([created] { created->Clear(); });
        return created;
    }();
    return *manager;
}

void EntityManager::Clear() {
    enemies_.clear();
    enemyIds_.clear();
    killed_.clear();
    livingRagdolls_.clear();
    players_.clear();
    overallCallers.clear();
    PlayerKillEvent.Clear();
}

void EntityManager::Register(HitEntity* entity) {
    if (!entity) return;
    // Before the duplicate test, so an entity that comes alive again stops counting as killed even
    // if it is still in the living set.
    killed_.erase(entity->id());
    if (!enemyIds_.insert(entity->id()).second) return;
    // Handles of vanished objects are swept on each addition, which keeps the list from growing
    // with them.
    std::erase_if(enemies_, [](const Engine::Ref<HitEntity>& ref) { return !ref.Get(); });
    enemies_.emplace_back(entity);
}

void EntityManager::RegisterPlayer(HitEntity* entity) {
    if (!entity) return;
    if (std::find(players_.begin(), players_.end(), entity) == players_.end()) players_.emplace_back(entity);
}

HitEntity* EntityManager::Player() const {
    for (const auto& ref : players_) {
        auto* human = dynamic_cast<Human*>(ref.Get());
        if (human && !human->Remote()) return human;
    }
    return nullptr;
}

// Experience and the event come before the move between the sets, so a PlayerKillEvent listener
// still finds the victim registered and not yet killed.
void EntityManager::OnDeath(HitEntity* entity) {
    if (!entity) return;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    HitEntity* hero = hub ? hub->Player() : nullptr;
    if (hero && entity->LastHitOwner.Get() == hero) {
        // Killing a friend brings no experience, yet the event below is still raised for it.
        if (RelationsOf(hero->Faction, entity->Faction) != Relations::Friendly) {
            if (auto* levels = Game::Character::CharacterController::LevelManager::Instance()) {
                // The fraction is cut off: 12.9 gives 12 points.
                levels->AddExperience(static_cast<int>(entity->ExperienceForAKill), true);
            }
        }
        PlayerKillEvent.Invoke(entity);
    }
    // Also done for an entity that was never registered, so EntityWasKilled answers for it as
    // well.
    killed_.insert(entity->id());
    if (enemyIds_.erase(entity->id()) != 0) {
        std::erase_if(enemies_, [entity](const Engine::Ref<HitEntity>& ref) { return !ref.Get() || ref.Get() == entity; });
    }
}

bool EntityManager::EntityWasKilled(const HitEntity* entity) const {
    return entity && killed_.count(entity->id()) != 0;
}

bool EntityManager::IsRegistered(const HitEntity* entity) const { return entity && enemyIds_.count(entity->id()) != 0; }

void EntityManager::RegisterLivingRagdoll(::RagdollStatus* ragdoll) {
    if (!ragdoll || IsLivingRagdoll(ragdoll)) return;
    // Removes stale handles only; a ragdoll already in the list was turned away above.
    std::erase_if(livingRagdolls_, [](const Engine::Ref<::RagdollStatus>& ref) { return !ref.Get(); });
    livingRagdolls_.emplace_back(ragdoll);
}

void EntityManager::UnregisterRagdoll(const ::RagdollStatus* ragdoll) {
    std::erase_if(livingRagdolls_, [ragdoll](const Engine::Ref<::RagdollStatus>& ref) { return !ref.Get() || ref.Get() == ragdoll; });
}

bool EntityManager::IsLivingRagdoll(const ::RagdollStatus* ragdoll) const {
    return ragdoll && std::any_of(livingRagdolls_.begin(), livingRagdolls_.end(),
                                  [ragdoll](const Engine::Ref<::RagdollStatus>& ref) { return ref.Get() == ragdoll; });
}

void EntityManager::OverallAlarm(HitEntity* disturber, HitEntity* victim, const Engine::Vector3& position, float range) {
    if (!disturber) return;
    const float now = Engine::Time::time();
    auto entry = overallCallers.find(disturber->id());
    if (entry == overallCallers.end()) {
        // Back-dated by the full reload time so that the first alarm passes: at time 10 the entry
        // is 8, and 10 < 8 + 2 is false. After that alarm the entry becomes 10, and calls before
        // 12 are dropped.
        entry = overallCallers.emplace(disturber->id(), now - CallOverallReloadTime).first;
        if (auto* pools = GlobalComponent::PoolManager::TryInstance()) {
            const Engine::ObjectId id = disturber->id();
            // Captures the id, since the entry must go when the object returns to its pool; a
            // reused object then starts without a waiting time. The event is added just once per
            // entry.
            pools->AddBeforeReturnEvent(disturber, [this, id](Engine::GameObject*) { overallCallers.erase(id); });
        }
    }
    if (now < entry->second + CallOverallReloadTime) return;
    // The result is a separate list, so alarms that change the registry do not disturb this loop.
    for (::BaseStatusNPC* npc : FindAllClosestNPCs(position, range, true)) {
        if (npc == disturber) continue;
        const Game::Enemy::BaseNPC* root = npc->BaseNPC.Get();
        const bool coward = root && root->SpecificNpcLinks.SmartActionType == Game::Enemy::ActionType::Coward;
        // This rule does not look at the victim, so a victim who is a coward or a policeman is
        // alarmed too. The friend rule below leaves the victim out.
        if (coward || npc->Faction == Faction::Police) npc->OnStatusAlarm(disturber);
        if (victim && npc != victim && RelationsOf(npc->Faction, victim->Faction) == Relations::Friendly)
            npc->OnStatusAlarm(disturber);
    }
    // Looked up again: an alarmed NPC may have sent the disturber back to its pool.
    if (auto again = overallCallers.find(disturber->id()); again != overallCallers.end()) again->second = now;
}

void EntityManager::SingleAlarm(HitEntity* disturber, HitEntity* victim) {
    if (!disturber || !victim) return;
    if (auto* npc = dynamic_cast<::BaseStatusNPC*>(victim)) npc->OnStatusAlarm(disturber);
}

std::vector<::BaseStatusNPC*> EntityManager::FindAllClosestNPCs(const Engine::Vector3& position, float radius,
                                                                bool onPlayerSignlineOnly) const {
    std::vector<::BaseStatusNPC*> found;
    const auto* players = onPlayerSignlineOnly ? Game::Character::CharacterController::PlayerManager::Instance() : nullptr;
    // Without a PlayerManager sight can't be tested, so nobody counts as seen.
    if (onPlayerSignlineOnly && !players) return found;
    for (const auto& ref : enemies_) {
        auto* npc = dynamic_cast<::BaseStatusNPC*>(ref.Get());
        if (!npc || !npc->gameObject()->activeInHierarchy() || npc->Faction == Faction::Player) continue;
        // An NPC exactly at the radius is still included, unlike in Find.
        if (Engine::Vector3::Distance(npc->transform()->position(), position) > radius) continue;
        if (players && !players->OnPlayerSignline(npc, radius)) continue;
        found.push_back(npc);
    }
    return found;
}

HitEntity* EntityManager::Find(const Engine::Vector3& position, float radius, std::string_view ignoreTag) const {
    HitEntity* nearest = nullptr;
    // Compares squared distances, which saves the square root: for radius 5, best starts at 25.
    // The strict test leaves out an entity at exactly 5 and, between equals, keeps the one
    // registered first.
    float best = radius * radius;
    for (const auto& ref : enemies_) {
        HitEntity* entity = ref.Get();
        if (!entity || entity->gameObject()->CompareTag(ignoreTag)) continue;
        const float squared = (entity->transform()->position() - position).sqrMagnitude();
        if (squared < best) {
            best = squared;
            nearest = entity;
        }
    }
    return nearest;
}

// Works in two passes, first collecting the pooled objects and then returning them, so that
// whatever a return sets off can't upset the walk over enemies_. The ragdoll sweep at the end runs
// even when there is no PoolManager.
void EntityManager::ReturnToPoolAllEnemiesAroundPoint(const Engine::Vector3& position, float radius) {
    if (auto* pools = GlobalComponent::PoolManager::TryInstance()) {
        const float squaredRadius = radius * radius;
        std::vector<Engine::Ref<Engine::GameObject>> taken;
        for (const auto& ref : enemies_) {
            HitEntity* entity = ref.Get();
            if (!entity || entity->Dead || !entity->gameObject()->activeInHierarchy()) continue;
            const bool npc = dynamic_cast<::BaseStatusNPC*>(entity) != nullptr;
            if (!npc && !dynamic_cast<Game::Vehicle::VehicleStatus*>(entity)) continue;
            if ((entity->transform()->position() - position).sqrMagnitude() > squaredRadius) continue;
            // The status sits somewhere under the pooled object (a vehicle's status on a child).
            Engine::Transform* at = entity->transform();
            while (at && !pools->PrefabOf(at->gameObject())) at = at->parent();
            // No object up to the root came from a pool, so there is nothing to give back.
            if (!at) continue;
            // Not the vehicle a player still sits in.
            const bool carriesAPlayer = std::any_of(players_.begin(), players_.end(), [at](const Engine::Ref<HitEntity>& player) {
                return player.Get() && player->transform()->IsChildOf(at);
            });
            if (carriesAPlayer) continue;
            // Several statuses may sit under one pooled object; it must be returned once.
            if (std::find(taken.begin(), taken.end(), at->gameObject()) == taken.end()) taken.emplace_back(at->gameObject());
        }
        for (const auto& ref : taken)
            if (Engine::GameObject* object = ref.Get()) pools->ReturnToPool(object);
    }
    ReturnAllLivingRagdollsAroundPoint(position, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(const Engine::Vector3& position, float radius) {
    // A copy, so the loop stays valid if a ragdoll leaves the list meanwhile.
    const std::vector<Engine::Ref<::RagdollStatus>> ragdolls = livingRagdolls_;
    for (const auto& ref : ragdolls) {
        ::RagdollStatus* ragdoll = ref.Get();
        if (!ragdoll || !ragdoll->gameObject()->activeInHierarchy()) continue;
        // Spares the near ones, whatever the name suggests: with radius 30 a ragdoll at 30 stays
        // and one at 45 is ended.
        if (Engine::Vector3::Distance(ragdoll->transform()->position(), position) <= radius) continue;
        ragdoll->StartRoutine(EndRagdollLater(ref));
    }
}

void EntityManager::changePlayerPosition(const Engine::Vector3& position) {
    HitEntity* player = Player();
    if (!player) return;
    Engine::GameObject* object = player->gameObject();
    object->SetActive(false);
    object->transform()->SetPosition(position);
    object->SetActive(true);
}

}  // namespace Game::Character::Extras

namespace {
using Game::Character::Extras::EntityManager;
using Game::GlobalComponent::HookInstaller;
// The registry keeps every hit entity that comes alive, and hears of every death.
const HookInstaller cameAlive(HitEntity::CameAlive,
                              [](HitEntity& entity) { EntityManager::Instance().Register(&entity); });
const HookInstaller died(HitEntity::Died, [](HitEntity& entity) { EntityManager::Instance().OnDeath(&entity); });
// A respawner waits its respawn time after its entity was killed.
const HookInstaller entityLost(Game::GlobalComponent::ObjectRespawner::EntityLost, [](Engine::Component* entity) {
    // A component that is not a hit entity casts to null and counts as not killed.
    return EntityManager::Instance().EntityWasKilled(dynamic_cast<HitEntity*>(entity));
});
}  // namespace
