#include "game/city/npc/FactionsManager.h"

#include "game/foundation/BaseProfile.h"
#include "game/hero/HitEntity.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Game::Character::CharacterController {

namespace {
Engine::Ref<FactionsManager> g_instance;
}

Relations PlayerRelations::CurrentRelations() const {
    if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
    if (RelationValue >= FriendlyRelationsTreshold) return Relations::Friendly;
    return Relations::Neutral;
}

void PlayerRelations::SetCurrentRelations(Relations relations) {
    switch (relations) {
        case Relations::Friendly: RelationValue = FriendlyRelationsTreshold; break;
        case Relations::Neutral: RelationValue = 0.0f; break;
        case Relations::Hostile: RelationValue = HostileRelationsTreshold; break;
    }
}

FactionsManager& FactionsManager::Instance() {
    FactionsManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("FactionsManager is not initialized");
    return *manager;
}

bool FactionsManager::HasInstance() { return g_instance.Get() != nullptr; }

void FactionsManager::Awake() {
    g_instance = this;
    playerRelationsList = PlayerDefaultRelations;
}

void FactionsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

PlayerRelations& FactionsManager::FindPlayerRelations(Faction faction) {
    for (PlayerRelations& record : playerRelationsList) {
        if (record.NpcFaction == faction) return record;
    }
    playerRelationsList.push_back(PlayerRelations{faction, 0.0f});
    return playerRelationsList.back();
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) { return FindPlayerRelations(faction).CurrentRelations(); }

float FactionsManager::GetPlayerRelationsValue(Faction faction) { return FindPlayerRelations(faction).RelationValue; }

Relations FactionsManager::GetNpcRelations(Faction firstFaction, Faction secondFaction) {
    for (const NpcRelations& record : NpcRelationsList) {
        if ((record.FirstFaction == firstFaction && record.SecondFaction == secondFaction) ||
            (record.FirstFaction == secondFaction && record.SecondFaction == firstFaction)) {
            return record.TheirRelations;
        }
    }
    NpcRelationsList.push_back(NpcRelations{firstFaction, secondFaction, Relations::Neutral});
    return Relations::Neutral;
}

void FactionsManager::ChangePlayerRelations(Faction faction, float amount) {
    FindPlayerRelations(faction).ChangeRelationValue(amount);
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations relations) {
    FindPlayerRelations(faction).SetCurrentRelations(relations);
}

template <typename Change>
void FactionsManager::ForEachFriendOf(Faction rootFaction, Change change) {
    const std::vector<NpcRelations> table = NpcRelationsList;  // a change may grow the table
    for (const NpcRelations& record : table) {
        if (record.TheirRelations != Relations::Friendly || record.FirstFaction == record.SecondFaction) continue;
        Faction other = Faction::NoneFaction;
        if (record.FirstFaction == rootFaction) other = record.SecondFaction;
        else if (record.SecondFaction == rootFaction) other = record.FirstFaction;
        if (other != Faction::NoneFaction) change(other);
    }
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    ForEachFriendOf(rootFaction, [&](Faction friendFaction) { ChangePlayerRelations(friendFaction, amount); });
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations relations) {
    ForEachFriendOf(rootFaction, [&](Faction friendFaction) { ChangePlayerRelations(friendFaction, relations); });
}

void FactionsManager::CommitedACrime(std::string_view crimeType) {
    (void)crimeType;
    if (ignoreCrime) return;
    copChase = true;
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePlayerRelations(Faction::Police, -1.0f);
        ChangeFriendlyFactionsRelation(Faction::Police, -1.0f);
    }
    lastCrimeTime = Engine::Time::time();
}

void FactionsManager::PlayerAttackHuman(HitEntity* victim) {
    if (!victim || !attackedVictims.insert(victim->id()).second) return;
    if (GetRelations(victim->Faction, Faction::Police) != Relations::Friendly) return;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    CommitedACrime(hub && hub->inVehicle ? "crime_hitFromVehicle" : "crime_attackHuman");
}

void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray("PlayerRelationsFactions");
    BaseProfile::ClearArray("PlayerRelationsValues");
}

}  // namespace Game::Character::CharacterController
