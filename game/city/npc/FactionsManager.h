#pragma once
// The player's standing with every faction and the NPC relation table. Only the relation questions, the
// relation changes, the crime count and the profile reset exist so far; the sliders, the chase music, the
// cool-down and the stored relations come with the city subsystem.
#include "game/city/npc/Faction.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string_view>
#include <unordered_set>
#include <vector>

class HitEntity;

namespace Game::Character::CharacterController {

class PlayerRelations {
public:
    static constexpr float HostileRelationsTreshold = -10.0f;
    static constexpr float FriendlyRelationsTreshold = 10.0f;
    static constexpr float OneStarWeight = 2.0f;

    Faction NpcFaction = Faction::NoneFaction;
    // 0 is neutral, negative is bad; never clamped.
    float RelationValue = 0.0f;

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
    // While set, crimes are ignored (the tutorial).
    static inline bool ignoreCrime = false;

    std::vector<PlayerRelations> PlayerDefaultRelations;
    std::vector<NpcRelations> NpcRelationsList;
    std::vector<PlayerRelations> playerRelationsList;
    // The victims the hero attacked already.
    std::unordered_set<Engine::ObjectId> attackedVictims;
    bool copChase = false;
    float lastCrimeTime = 0.0f;

    // The scene's manager; raises "FactionsManager is not initialized" when there is none.
    static FactionsManager& Instance();
    static bool HasInstance();

    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetPlayerRelations(Faction faction);
    // From the NPC table; an unknown pair is added as Neutral.
    Relations GetNpcRelations(Faction firstFaction, Faction secondFaction);
    float GetPlayerRelationsValue(Faction faction);

    void ChangePlayerRelations(Faction faction, float amount);
    void ChangePlayerRelations(Faction faction, Relations relations);
    // The same change for every faction the table makes friendly to rootFaction.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations relations);
    // A crime of the player: the police (and their friends) think one point worse of him.
    void CommitedACrime(std::string_view crimeType);
    // The hero's first attack on a victim friendly to the police is a crime ("crime_hitFromVehicle" from a
    // vehicle, else "crime_attackHuman"); later attacks on the same victim are not.
    void PlayerAttackHuman(HitEntity* victim);

    // Clears the profile lists "PlayerRelationsFactions" and "PlayerRelationsValues".
    static void ClearPlayerRelations();

    void Awake() override;
    void OnDestroy() override;

private:
    PlayerRelations& FindPlayerRelations(Faction faction);
    template <typename Change>
    void ForEachFriendOf(Faction rootFaction, Change change);
};

}  // namespace Game::Character::CharacterController
