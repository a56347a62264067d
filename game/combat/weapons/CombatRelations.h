#pragma once
// Whether weapons spare a side: the faction table decides; a scene without one spares nobody.
#include "game/hero/damage/Faction.h"

namespace Game::Weapons {

bool IsFriendly(Game::Character::CharacterController::Faction a, Game::Character::CharacterController::Faction b);

}  // namespace Game::Weapons
