/*
 * Looks up how two factions stand to each other; the instance check runs first, so a scene without
 * the table yields false.
 */
#include "game/combat/weapons/CombatRelations.h"

#include "game/city/npc/FactionsManager.h"

namespace Game::Weapons {

bool IsFriendly(Game::Character::CharacterController::Faction a, Game::Character::CharacterController::Faction b) {
    using Game::Character::CharacterController::FactionsManager;
    using Game::Character::CharacterController::Relations;
    return FactionsManager::HasInstance() && FactionsManager::Instance().GetRelations(a, b) == Relations::Friendly;
}

}  // namespace Game::Weapons
