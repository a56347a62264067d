#pragma once
// Registry of living and killed entities, a plain object created on first use. Only what the foundation uses
// exists so far; completed with the city subsystem.
#include "game/hero/HitEntity.h"

#include "engine/core/Object.h"

#include <unordered_set>

namespace Game::Character::Extras {

class EntityManager {
public:
    static EntityManager& Instance();

    // Adds to the living set and takes the entity out of the killed set.
    void Register(HitEntity* entity);
    // Moves the entity from the living to the killed set.
    void OnDeath(HitEntity* entity);
    bool EntityWasKilled(const HitEntity* entity) const;

private:
    std::unordered_set<Engine::ObjectId> living_;
    std::unordered_set<Engine::ObjectId> killed_;
};

}  // namespace Game::Character::Extras
