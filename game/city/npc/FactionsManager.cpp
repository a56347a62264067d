/*
 * Holds how factions stand to each other and to the hero, and runs the police chase on top of it.
 * A crime lowers the standing with the police and their friends and restarts the calm-down clock;
 * SlowUpdate ends the chase once that clock runs out, setting those standings back to neutral. The
 * hero's standings are numbers read through thresholds, while pairs of NPC factions have a fixed
 * relation. Awake loads stored standings first and then fills gaps with defaults. Lookups add
 * missing records, so even a question can grow the lists.
 */
#include "game/city/npc/FactionsManager.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/audio/MusicManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>

using Game::Ads::GameUtils;
using Game::GlobalComponent::MusicManager;

using Game::GlobalComponent::BaseProfile;

namespace Game::Character::CharacterController {

namespace {
Engine::Ref<FactionsManager> g_instance;
}

// Both thresholds are inclusive, so a value set by SetCurrentRelations reads back as the same
// relation.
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

// Throws when no manager is awake; callers that can run without one ask HasInstance first.
FactionsManager& FactionsManager::Instance() {
    FactionsManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("FactionsManager is not initialized");
    return *manager;
}

bool FactionsManager::HasInstance() { return g_instance.Get() != nullptr; }

void FactionsManager::Awake() {
    g_instance = this;
    if (Engine::UI::Slider* sub = CopRelationSubSlider.Get()) {
        sub->SetMaxValue(PlayerRelations::FriendlyRelationsTreshold);
        sub->SetValue(0.0f);
    }
    if (Engine::UI::Slider* stars = CopRelationSlider.Get()) {
        // The range is the number of whole stars down to the hostile threshold: a threshold of −10
        // with a weight of 2, for example, would give 5.
        stars->SetMaxValue(-PlayerRelations::HostileRelationsTreshold / PlayerRelations::OneStarWeight);
        stars->SetValue(0.0f);
    }
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, 1.0f);
    // The order matters: defaults fill only factions that have no record yet, so the stored ones
    // must be in place first.
    LoadPlayerRelations();
    LoadDefaultFactionsValues();
}

void FactionsManager::OnDestroy() {
    // Clears the handle only if it still points here, so a manager that woke later is not lost.
    if (g_instance == this) g_instance = nullptr;
}

void FactionsManager::FixedUpdate() { slowUpdateProc.ProceedOnFixedUpdate(); }

// Each crime renews lastCrimeTime, so the wait starts over. A standing of zero or more has nothing
// to calm down.
void FactionsManager::SlowUpdate() {
    if (Engine::Time::time() > lastCrimeTime + CopsCalmDownTime && getCopRelationValue() < 0.0f) copChaseFinish();
}

// Adds a neutral record for an unknown faction. The reference points into the vector, so use it
// before another lookup can add a record and move the storage.
PlayerRelations& FactionsManager::FindPlayerRelations(Faction faction) {
    for (PlayerRelations& record : playerRelationsList) {
        if (record.NpcFaction == faction) return record;
    }
    playerRelationsList.push_back(PlayerRelations{faction, 0.0f});
    return playerRelationsList.back();
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // Tested before equality, so two factionless entities are neutral, not friends.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) { return FindPlayerRelations(faction).CurrentRelations(); }

float FactionsManager::GetPlayerRelationsValue(Faction faction) { return FindPlayerRelations(faction).RelationValue; }

int FactionsManager::WantedStars() {
    // Rounds down to whole stars: a value of −5 with a weight of 2, for example, would be 2.5 and
    // show 2.
    return static_cast<int>(std::trunc(std::fabs(getCopRelationValue()) / PlayerRelations::OneStarWeight));
}

Relations FactionsManager::GetNpcRelations(Faction firstFaction, Faction secondFaction) {
    for (const NpcRelations& record : NpcRelationsList) {
        // A pair matches in either order, so one record serves both directions.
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
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations relations) {
    FindPlayerRelations(faction).SetCurrentRelations(relations);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

// Calls change with the partner faction of each friendly pair that includes rootFaction. Pairs of
// a faction with itself are skipped, so the root is not passed to change.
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
    // Leaves before anything is touched, the calm-down clock included.
    if (ignoreCrime) return;
    copChase = true;
    // The standing drops by one per crime until it reads hostile and then holds there. Later
    // crimes still restart the clock below.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePlayerRelations(Faction::Police, -1.0f);
        ChangeFriendlyFactionsRelation(Faction::Police, -1.0f);
    }
    lastCrimeTime = Engine::Time::time();
    // copMusic keeps the chase music from being started again at each crime; copChaseFinish clears
    // it.
    if (getCopRelationValue() < CopMusicTreshold && !copMusic) {
        if (MusicManager* music = MusicManager::Instance()) music->policeChaseMusic();
        copMusic = true;
    }
    GameUtils::Log_CrimedAgain(crimeType);
}

void FactionsManager::PlayerAttackHuman(HitEntity* victim) {
    if (!victim || victimsList.count(victim->id()) != 0) return;
    // Asks the table directly, without the same-faction shortcut of GetRelations, so a police
    // victim counts through a police–police record. A pair without a record is neutral and makes
    // no crime.
    if (GetNpcRelations(victim->Faction, Faction::Police) != Relations::Friendly) return;
    const Engine::ObjectId id = victim->id();
    // Remembered by id, so further hits on the same victim are no new crime.
    victimsList.insert(id);
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    CommitedACrime(hub && hub->inVehicle ? "crime_hitFromVehicle" : "crime_attackHuman");
    // A pooled victim counts once per life.
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) {
        // The pool may call back after this manager is gone, so the callback holds a handle and
        // the id rather than raw pointers.
        Engine::Ref<FactionsManager> self(this);
        pools->AddBeforeReturnEvent(victim->gameObject(), [self, id](Engine::GameObject*) {
            if (FactionsManager* manager = self.Get()) manager->victimsList.erase(id);
        });
    }
}

void FactionsManager::UpdateCopRelationSlider() {
    const float magnitude = std::fabs(getCopRelationValue());
    if (Engine::UI::Slider* sub = CopRelationSubSlider.Get()) sub->SetValue(magnitude);
    if (Engine::UI::Slider* stars = CopRelationSlider.Get()) stars->SetValue(static_cast<float>(WantedStars()));
}

void FactionsManager::copChaseFinish() {
    copChase = false;
    copMusic = false;
    if (MusicManager* music = MusicManager::Instance()) music->backToNormal();
    ChangePlayerRelations(Faction::Police, Relations::Neutral);
    // Friends of the police go back to neutral as well, whatever standing they had before.
    ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    UpdateCopRelationSlider();
}

void FactionsManager::SavePlayerRelations() {
    std::vector<int> factions;
    std::vector<float> values;
    for (const PlayerRelations& record : playerRelationsList) {
        // Ignored factions are left out of both lists, which keeps the value at position i
        // belonging to the faction at position i.
        if (std::find(ignoredFactionsToSave.begin(), ignoredFactionsToSave.end(), record.NpcFaction) !=
            ignoredFactionsToSave.end())
            continue;
        factions.push_back(static_cast<int>(record.NpcFaction));
        values.push_back(record.RelationValue);
    }
    // Both lists in one save: a faction list without its values reads as damaged and keeps the defaults.
    Game::GlobalComponent::AppPreferences::SaveBatch batch;
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    std::optional<std::vector<int>> factions;
    std::optional<std::vector<float>> values;
    // Both lists are read before the current records are touched, so an error leaves those as they
    // were. A missing or empty faction list also returns without changing them.
    try {
        factions = BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
        if (!factions || factions->empty()) return;
        values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    } catch (const std::exception& error) {
        // A damaged list keeps the defaults rather than half a set of standings.
        Engine::Log::Error("FactionsManager: stored relations unreadable, defaults kept: {}", error.what());
        return;
    }
    const std::size_t valueCount = values ? values->size() : 0;
    if (valueCount != factions->size()) {
        Engine::Log::Error("FactionsManager: {} stored factions but {} values; the factions without a value start at 0",
                           factions->size(), valueCount);
    }
    playerRelationsList.clear();
    for (std::size_t i = 0; i < factions->size(); ++i) {
        const auto faction = static_cast<Faction>((*factions)[i]);
        // Standings with the police and civilians are not restored from storage. Skipping by index
        // keeps the remaining factions paired with their own values.
        if (faction == Faction::Police || faction == Faction::Civilian) continue;
        playerRelationsList.push_back(PlayerRelations{faction, i < valueCount ? (*values)[i] : 0.0f});
    }
}

void FactionsManager::LoadDefaultFactionsValues() {
    // A default never overrides a record already in the list; it only supplies the factions that
    // are still missing, such as those the load skipped.
    for (const PlayerRelations& record : PlayerDefaultRelations) {
        const bool known = std::any_of(playerRelationsList.begin(), playerRelationsList.end(),
                                       [&](const PlayerRelations& r) { return r.NpcFaction == record.NpcFaction; });
        if (!known) playerRelationsList.push_back(record);
    }
}

// Clears the stored lists alone; the standings of a running manager stay until it loads again.
void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace Game::Character::CharacterController

namespace {
// A progress reset forgets the hero's standing with every faction.
const Game::GlobalComponent::HookInstaller resetRelations(BaseProfile::ProgressResetClears, [] {
    Game::Character::CharacterController::FactionsManager::ClearPlayerRelations();
});
}  // namespace
