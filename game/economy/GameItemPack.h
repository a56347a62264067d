#pragma once
// A bundle: equipping it gives each packed item through the shop.
#include "game/economy/GameItem.h"

#include <vector>

class GameItemPack : public Game::Items::GameItem {
    ENGINE_COMPONENT(GameItemPack)
public:
    std::vector<Engine::Ref<Game::Items::GameItem>> PackedItems;

    // The first parameter is an item array: the very same array as PackedItems.
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override {
        if (parametrs.empty()) return false;
        return Game::Items::ItemParameter<const std::vector<Engine::Ref<Game::Items::GameItem>>*>(parametrs[0]) ==
               &PackedItems;
    }
};
