#pragma once
// Face of the items and shop for the floors below: the weapon item the weapon holder equips.
// A weapon item: the weapon template the loadout places in a slot.
#include "game/combat/weapons/Weapon.h"
#include "game/economy/GameItem.h"

#include "engine/core/Ref.h"

namespace Game::Items {

class GameItemWeapon : public GameItem {
    ENGINE_COMPONENT(GameItemWeapon)
public:
    Engine::Ref<Game::Weapons::Weapon> Weapon;
};

}  // namespace Game::Items
