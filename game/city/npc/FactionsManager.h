#pragma once
// The player's standing with every faction, the NPC relation table and the police wanted level. A crime lowers
// the police standing (and that of the police's friends) by one; the two sliders show the standing and the
// stars; the chase music starts below -2 and the police calm down 45 s after the last crime. Only quest rewards
// store the standings, and never those of the police and the civilians.
#include "game/hero/damage/Faction.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

#include <string_view>
#include <unordered_set>
#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Character::CharacterController {

class PlayerRelations {
public:
    static constexpr float HostileRelationsTreshold = -10.0f;
    static constexpr float FriendlyRelationsTreshold = 10.0f;
    // Two points of police standing make one wanted star.
    static constexpr float OneStarWeight = 2.0f;

    Faction NpcFaction = Faction::NoneFaction;
    // 0 is neutral, negative is bad; never clamped.
    float RelationValue = 0.0f;

    // Hostile at -10 or below, Friendly at 10 or above.
    Relations CurrentRelations() const;
    // Friendly 10, Neutral 0, Hostile -10.
    void SetCurrentRelations(Relations relations);
    void ChangeRelationValue(float amount) { RelationValue += amount; }
};

// Applies to the pair in either order.
class NpcRelations {
public:
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

class FactionsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(FactionsManager)
public:
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float CopsCalmDownTime = 45.0f;
    // Below this police standing the chase music plays.
    static constexpr float CopMusicTreshold = -2.0f;

    bool copChase = false;
    bool copMusic = false;
    // While set, crimes are ignored (the tutorial).
    static inline bool ignoreCrime = false;

    std::vector<PlayerRelations> PlayerDefaultRelations;
    // Grows at run time: an unknown pair is added as Neutral.
    std::vector<NpcRelations> NpcRelationsList;
    // Wanted stars (maximum 5) and the magnitude of the police standing (maximum 10).
    Engine::Ref<Engine::UI::Slider> CopRelationSlider;
    Engine::Ref<Engine::UI::Slider> CopRelationSubSlider;
    std::vector<PlayerRelations> playerRelationsList;
    // Victims already counted for an attack crime, until they go back to their pool.
    std::unordered_set<Engine::ObjectId> victimsList;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    float lastCrimeTime = 0.0f;
    // Never stored: they always start from their defaults.
    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};

    // The scene's manager; raises "FactionsManager is not initialized" when there is none.
    static FactionsManager& Instance();
    static bool HasInstance();

    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetPlayerRelations(Faction faction);
    // From the NPC table only (equal factions too); an unknown pair is added as Neutral.
    Relations GetNpcRelations(Faction firstFaction, Faction secondFaction);
    float GetPlayerRelationsValue(Faction faction);
    float getCopRelationValue() { return GetPlayerRelationsValue(Faction::Police); }
    float GetPlayerRelationNormalized(Faction faction) {
        return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
    }
    // trunc(|police standing| / 2).
    int WantedStars();

    void ChangePlayerRelations(Faction faction, float amount);
    void ChangePlayerRelations(Faction faction, Relations relations);
    // The same change for every faction the table makes friendly to rootFaction.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations relations);
    // A crime of the player: the police (and their friends) think one point worse of him while they are not
    // hostile yet; the crime's name is logged as an analytics event.
    void CommitedACrime(std::string_view crimeType);
    // The hero's first attack on a victim the table makes friendly to the police is a crime
    // ("crime_hitFromVehicle" from a vehicle, else "crime_attackHuman"); later ones on the same life are not.
    void PlayerAttackHuman(HitEntity* victim);

    // Stores the standings ("PlayerRelationsFactions", "PlayerRelationsValues"), police and civilians left out.
    void SavePlayerRelations();
    // The stored standings replace the list (police and civilians skipped); none stored keeps it.
    void LoadPlayerRelations();
    // Adds the defaults of the factions that have no standing yet.
    void LoadDefaultFactionsValues();
    // Clears the profile lists "PlayerRelationsFactions" and "PlayerRelationsValues".
    static void ClearPlayerRelations();
    void UpdateCopRelationSlider();
    // The chase ends: music back to normal, police and their friends neutral again.
    void copChaseFinish();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    PlayerRelations& FindPlayerRelations(Faction faction);
    template <typename Change>
    void ForEachFriendOf(Faction rootFaction, Change change);
    void SlowUpdate();
};

}  // namespace Game::Character::CharacterController
