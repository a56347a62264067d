#pragma once
// Body-armour refills: used from their owned count.
#include "game/economy/GameItem.h"

namespace Game::Items {

class GameItemBodyArmor : public GameItem {
    ENGINE_COMPONENT(GameItemBodyArmor)
public:
    bool SameParametrWithOther(const std::vector<std::any>&) const override { return true; }
};

}  // namespace Game::Items
