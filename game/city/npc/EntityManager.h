#pragma once
// Registry of living, player and killed entities and the alarm that wakes NPCs near an attack; a plain object
// created on first use. The alarm's NPC search and reactions, the area queries and clean-ups come with the
// city subsystem.
#include "game/hero/HitEntity.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

class RagdollStatus;

namespace Game::Character::Extras {

class EntityManager {
public:
    // Minimum seconds between two alarms of the same disturber.
    static constexpr float CallOverallReloadTime = 2.0f;

    static EntityManager& Instance();

    // Raised for every entity the hero killed.
    Engine::Event<HitEntity*> PlayerKillEvent;
    // Game time of the last alarm of each disturber, until its object goes back to its pool.
    std::unordered_map<Engine::ObjectId, float> overallCallers;

    // Adds to the living set and takes the entity out of the killed set.
    void Register(HitEntity* entity);
    void RegisterPlayer(HitEntity* entity);
    // The first registered player that is a Human, not remote, and still exists; null when none.
    HitEntity* Player() const;
    // Experience for a kill by the hero on a faction he is not friendly with, the player-kill event, and the
    // move from the living to the killed set.
    void OnDeath(HitEntity* entity);
    bool EntityWasKilled(const HitEntity* entity) const;
    bool IsRegistered(const HitEntity* entity) const;
    // Ragdolls between their set-up and their removal.
    void RegisterLivingRagdoll(const ::RagdollStatus* ragdoll);
    void UnregisterRagdoll(const ::RagdollStatus* ragdoll);
    bool IsLivingRagdoll(const ::RagdollStatus* ragdoll) const;
    // Wakes the NPCs within range of an attack, at most once per 2 s per disturber; nothing without one.
    void OverallAlarm(HitEntity* disturber, HitEntity* victim, const Engine::Vector3& position, float range);
    // Gives every active, living, pooled NPC and vehicle within radius of the point back to its pool (the
    // players and ragdolls stay).
    void ReturnToPoolAllEnemiesAroundPoint(const Engine::Vector3& position, float radius);

private:
    void Clear();

    std::unordered_set<Engine::ObjectId> living_;
    std::unordered_set<Engine::ObjectId> killed_;
    std::unordered_set<Engine::ObjectId> livingRagdolls_;
    std::vector<Engine::Ref<HitEntity>> players_;
};

}  // namespace Game::Character::Extras
