/*
 * Decides whether a bonus may be sold and matches it to lookup parameters.
 */
#include "game/economy/GameItemBonus.h"

#include "game/foundation/PlayerInfoManager.h"

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

namespace Game::Items {

bool GameItemBonus::CanBeBought() const {
    switch (BonusType) {
        case BonusTypes::Money: {
            PlayerInfoManager* info = PlayerInfoManager::Instance();
            const long long cap = info ? info->GetMaxValue(PlayerInfoType::Money) : PlayerInfoManager::MoneyMaxValue;
            // Summed in 64 bits so it cannot wrap. Reaching the cap exactly is allowed: with a cap
            // of 1000 and 900 held, 100 passes and 101 does not.
            return cap >= static_cast<long long>(PlayerInfoManager::Money()) + BonusValue;
        }
        case BonusTypes::VIP: return PlayerInfoManager::VipLevel() < BonusValue;
        default: return true;
    }
}

bool GameItemBonus::SameParametrWithOther(const std::vector<std::any>& parametrs) const {
    // The types must match exactly, or ItemParameter throws; other parameter counts match nothing.
    if (parametrs.size() == 2)
        return ItemParameter<BonusTypes>(parametrs[0]) == BonusType && ItemParameter<int>(parametrs[1]) == BonusValue;
    if (parametrs.size() == 1) return ItemParameter<BonusTypes>(parametrs[0]) == BonusType;
    return false;
}

}  // namespace Game::Items
