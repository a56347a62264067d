/*
 * Binds a reserve to the hero once, in Awake, and then reads his live stamina on each count;
 * unless IsPlayer is set, the stored ammoCount is returned.
 */
#include "game/combat/weapons/EnergyAmmoContainer.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

namespace Game::Weapons {

void EnergyAmmoContainer::Awake() {
    if (!IsPlayer) return;
    using Game::Character::CharacterController::PlayerManager;
    const PlayerManager* players = PlayerManager::Instance();
    Game::Character::CharacterController::Player* hero = players ? players->Player.Get() : nullptr;
    stamina = hero;
}

int EnergyAmmoContainer::GetAmmoCount() const {
    if (!IsPlayer) return ammoCount;
    const Game::Character::CharacterController::Player* hero = stamina.Get();
    // The cast drops the fraction: stamina of 7.9 counts as 7.
    return hero ? static_cast<int>(hero->stats.stamina.Current) : 0;
}

}  // namespace Game::Weapons
