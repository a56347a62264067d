#pragma once
// A bonus item: money, a VIP level or a weapon slot.
#include "game/economy/GameItem.h"

namespace Game::Items {

class GameItemBonus : public GameItem {
    ENGINE_COMPONENT(GameItemBonus)
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    // Money: while it fits under the money cap; VIP: while the level is below the value.
    bool CanBeBought() const override;
    // (type, value), or (type) alone.
    bool SameParametrWithOther(const std::vector<std::any>& parametrs) const override;
};

}  // namespace Game::Items
