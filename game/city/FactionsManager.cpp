/*
 * Wipes the player's faction relations by clearing both profile arrays together, the factions and
 * their values.
 */
#include "game/city/FactionsManager.h"

#include "game/foundation/BaseProfile.h"

namespace Game::Character::CharacterController {

void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray("PlayerRelationsFactions");
    BaseProfile::ClearArray("PlayerRelationsValues");
}

}  // namespace Game::Character::CharacterController
