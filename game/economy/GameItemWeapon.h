#pragma once
// A weapon item: the weapon template the loadout places in a slot. Only the template link exists so far;
// completed with the items subsystem.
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
