/*
 * Keeps entity ids in two sets, living and killed. Register and OnDeath move an id from one to the
 * other, so an entity registered again no longer counts as killed.
 */
#include "game/city/EntityManager.h"

#include "engine/core/Runtime.h"

namespace Game::Character::Extras {

EntityManager& EntityManager::Instance() {
    // Built once and not deleted, so the pointer captured by the reset callback stays valid.
    static EntityManager* manager = [] {
        auto* created = new EntityManager();
        // The registry belongs to the running game: a runtime reset starts it empty.
        Engine::Runtime::resetting().Add([created] {
            created->living_.clear();
            created->killed_.clear();
        });
        return created;
    }();
    return *manager;
}

void EntityManager::Register(HitEntity* entity) {
    if (!entity) return;
    living_.insert(entity->id());
    killed_.erase(entity->id());
}

void EntityManager::OnDeath(HitEntity* entity) {
    if (!entity) return;
    living_.erase(entity->id());
    killed_.insert(entity->id());
}

bool EntityManager::EntityWasKilled(const HitEntity* entity) const {
    return entity && killed_.count(entity->id()) != 0;
}

}  // namespace Game::Character::Extras
