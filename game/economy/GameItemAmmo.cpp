/*
 * Registers each ammunition item with the ammunition keeper; without a keeper, Init does nothing.
 */
#include "game/economy/GameItemAmmo.h"

#include "game/combat/weapons/AmmoManager.h"

namespace Game::Items {

void GameItemAmmo::Init() {
    if (auto* ammo = Game::Weapons::AmmoManager::Instance()) ammo->CreateContainer(this);
}

}  // namespace Game::Items
