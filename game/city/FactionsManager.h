#pragma once
// The player's relations with the factions. Only the profile reset's entry exists so far; completed with the
// city subsystem.
namespace Game::Character::CharacterController {

class FactionsManager {
public:
    // Clears the profile lists "PlayerRelationsFactions" and "PlayerRelationsValues".
    static void ClearPlayerRelations();
};

}  // namespace Game::Character::CharacterController
