#pragma once
// Face of the items and shop for the floors below: the ammunition item the ammunition keeper holds.
// An ammunition item: which ammunition it is; one stack is ShopVariables.PerStackAmount rounds.
#include "game/combat/weapons/WeaponEnums.h"
#include "game/economy/GameItem.h"

namespace Game::Items {

class GameItemAmmo : public GameItem {
    ENGINE_COMPONENT(GameItemAmmo)
public:
    Game::Weapons::AmmoTypes AmmoType = Game::Weapons::AmmoTypes::None;

    // Set up by the item database: the hero's container for this ammunition exists from then on.
    void Init() override;
    // The first parameter is an ammunition type.
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override {
        if (parametrs.empty()) return false;
        return ItemParameter<Game::Weapons::AmmoTypes>(parametrs[0]) == AmmoType;
    }
};

}  // namespace Game::Items
