#include "game/city/npc/EntityManager.h"

#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/LevelManager.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Character::Extras {

using CharacterController::Faction;
using CharacterController::FactionsManager;
using CharacterController::Relations;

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
    living_.clear();
    killed_.clear();
    livingRagdolls_.clear();
    players_.clear();
    overallCallers.clear();
    PlayerKillEvent.Clear();
}

void EntityManager::Register(HitEntity* entity) {
    if (!entity) return;
    living_.insert(entity->id());
    killed_.erase(entity->id());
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

void EntityManager::OnDeath(HitEntity* entity) {
    if (!entity) return;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    HitEntity* hero = hub ? hub->Player() : nullptr;
    if (hero && entity->LastHitOwner.Get() == hero) {
        const Relations relations = FactionsManager::HasInstance()
                                        ? FactionsManager::Instance().GetRelations(hero->Faction, entity->Faction)
                                        : (hero->Faction == entity->Faction ? Relations::Friendly : Relations::Neutral);
        if (relations != Relations::Friendly) {
            if (auto* levels = ::LevelManager::Instance()) {
                levels->AddExperience(static_cast<int>(entity->ExperienceForAKill), true);
            }
        }
        PlayerKillEvent.Invoke(entity);
    }
    living_.erase(entity->id());
    killed_.insert(entity->id());
}

bool EntityManager::EntityWasKilled(const HitEntity* entity) const {
    return entity && killed_.count(entity->id()) != 0;
}

bool EntityManager::IsRegistered(const HitEntity* entity) const { return entity && living_.count(entity->id()) != 0; }

void EntityManager::RegisterLivingRagdoll(const ::RagdollStatus* ragdoll) {
    if (ragdoll) livingRagdolls_.insert(ragdoll->id());
}

void EntityManager::UnregisterRagdoll(const ::RagdollStatus* ragdoll) {
    if (ragdoll) livingRagdolls_.erase(ragdoll->id());
}

bool EntityManager::IsLivingRagdoll(const ::RagdollStatus* ragdoll) const {
    return ragdoll && livingRagdolls_.count(ragdoll->id()) != 0;
}

void EntityManager::OverallAlarm(HitEntity* disturber, HitEntity* victim, const Engine::Vector3& position, float range) {
    (void)victim;
    (void)position;
    (void)range;
    if (!disturber) return;
    const float now = Engine::Time::time();
    auto entry = overallCallers.find(disturber->id());
    if (entry == overallCallers.end()) {
        entry = overallCallers.emplace(disturber->id(), now - CallOverallReloadTime).first;
        if (auto* pools = GlobalComponent::PoolManager::TryInstance()) {
            const Engine::ObjectId id = disturber->id();
            pools->AddBeforeReturnEvent(disturber, [this, id](Engine::GameObject*) { overallCallers.erase(id); });
        }
    }
    if (now < entry->second + CallOverallReloadTime) return;
    // The NPCs within range that see the attack react here once the city's NPC statuses exist.
    entry->second = now;
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(const Engine::Vector3& position, float radius) {
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    if (!pools) return;
    const float squaredRadius = radius * radius;
    std::vector<Engine::Ref<Engine::GameObject>> taken;
    for (HitEntity* entity : Engine::FindObjectsOfType<HitEntity>()) {
        if (entity->Dead || !IsRegistered(entity) || dynamic_cast<::RagdollStatus*>(entity)) continue;
        if (std::find(players_.begin(), players_.end(), entity) != players_.end()) continue;
        if ((entity->transform()->position() - position).sqrMagnitude() > squaredRadius) continue;
        // The status sits somewhere under the pooled object (a vehicle's status on a child).
        Engine::Transform* at = entity->transform();
        while (at && !pools->PrefabOf(at->gameObject())) at = at->parent();
        if (!at) continue;
        // Not the vehicle a player still sits in.
        const bool carriesAPlayer = std::any_of(players_.begin(), players_.end(), [at](const Engine::Ref<HitEntity>& player) {
            return player.Get() && player->transform()->IsChildOf(at);
        });
        if (carriesAPlayer) continue;
        if (std::find(taken.begin(), taken.end(), at->gameObject()) == taken.end()) taken.emplace_back(at->gameObject());
    }
    for (const auto& ref : taken)
        if (Engine::GameObject* object = ref.Get()) pools->ReturnToPool(object);
}

}  // namespace Game::Character::Extras
