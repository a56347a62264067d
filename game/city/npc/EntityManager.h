#pragma once
// Registry of the living hit entities, the players, the killed entities and the living ragdolls, a plain object
// created on first use. On top of it: the alarm that wakes the NPCs near an attack, the bookkeeping of a death,
// nearest-entity and area queries, and the area clean-ups of the hero's death and of a massacre. The sets hold
// handles: an entry whose object is gone is skipped by every query.
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Game::Enemy {
class BaseStatusNPC;
}  // namespace Game::Enemy
namespace Game::Enemy {
class RagdollStatus;
}  // namespace Game::Enemy

namespace Game::Character::Extras {

class EntityManager {
public:
    // Minimum seconds between two alarms of the same disturber.
    static constexpr float CallOverallReloadTime = 2.0f;
    // Delay before a swept ragdoll ends.
    static constexpr float RagdollSweepDelay = 0.2f;

    using PlayerKill = Engine::Event<Game::Character::CharacterController::HitEntity*>;

    static EntityManager& Instance();

    // Raised for every entity the hero killed.
    PlayerKill PlayerKillEvent;
    // Game time of the last alarm of each disturber, until its object goes back to its pool.
    std::unordered_map<Engine::ObjectId, float> overallCallers;

    // Adds to the living set and takes the entity out of the killed set.
    void Register(Game::Character::CharacterController::HitEntity* entity);
    void RegisterPlayer(Game::Character::CharacterController::HitEntity* entity);
    // The first registered player that is a Human, not remote, and still exists; null when none.
    Game::Character::CharacterController::HitEntity* Player() const;
    // Experience for a kill by the hero on a faction he is not friendly with, the player-kill event, and the
    // move from the living to the killed set.
    void OnDeath(Game::Character::CharacterController::HitEntity* entity);
    bool EntityWasKilled(const Game::Character::CharacterController::HitEntity* entity) const;
    bool IsRegistered(const Game::Character::CharacterController::HitEntity* entity) const;
    // Ragdolls between their set-up and their removal.
    void RegisterLivingRagdoll(Game::Enemy::RagdollStatus* ragdoll);
    void UnregisterRagdoll(const Game::Enemy::RagdollStatus* ragdoll);
    bool IsLivingRagdoll(const Game::Enemy::RagdollStatus* ragdoll) const;

    // Wakes the NPCs within range of an attack that the hero can see, at most once per 2 s per disturber:
    // cowards and police always, the others when a friend of theirs is the victim. Nothing without a disturber.
    void OverallAlarm(Game::Character::CharacterController::HitEntity* disturber,
                      Game::Character::CharacterController::HitEntity* victim, const Engine::Vector3& position,
                      float range);
    // The victim, when it is an NPC, is alarmed by the disturber.
    void SingleAlarm(Game::Character::CharacterController::HitEntity* disturber,
                     Game::Character::CharacterController::HitEntity* victim);
    // The active, living NPC statuses (not of the player's faction) within radius of the position, in registry
    // order; with onPlayerSignlineOnly only those the hero can see.
    std::vector<Game::Enemy::BaseStatusNPC*> FindAllClosestNPCs(const Engine::Vector3& position, float radius,
                                                     bool onPlayerSignlineOnly) const;
    // The nearest living entity strictly within radius whose object is not tagged ignoreTag; null when none.
    Game::Character::CharacterController::HitEntity* Find(const Engine::Vector3& position, float radius,
                                                          std::string_view ignoreTag) const;
    // Gives every active, living, pooled NPC and vehicle within radius of the point back to its pool (the
    // players and the vehicle a player sits in stay), then sweeps the ragdolls farther than the radius.
    void ReturnToPoolAllEnemiesAroundPoint(const Engine::Vector3& position, float radius);
    // Ends, 0.2 s later, every active living ragdoll farther than radius from the point (those within stay).
    void ReturnAllLivingRagdollsAroundPoint(const Engine::Vector3& position, float radius);
    // Moves the registry's player there (deactivated for the move, then active again).
    void changePlayerPosition(const Engine::Vector3& position);

private:
    void Clear();

    // In registration order.
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> enemies_;
    std::unordered_set<Engine::ObjectId> enemyIds_;
    std::unordered_set<Engine::ObjectId> killed_;
    std::vector<Engine::Ref<Game::Enemy::RagdollStatus>> livingRagdolls_;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> players_;
};

}  // namespace Game::Character::Extras
