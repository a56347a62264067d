#include "game/economy/EarnRewardCoinsShop.h"

#include "game/foundation/PlayerInfoManager.h"

#include <algorithm>

namespace Game::Shop {

void EarnRewardCoinsShop::rewardSuccess() {
    using Game::Character::PlayerInfoManager;
    // In 64 bits, so a full purse clamps instead of wrapping.
    const long long sum = static_cast<long long>(PlayerInfoManager::Money()) + moneyToAdd;
    PlayerInfoManager::SetMoney(static_cast<int>(std::min<long long>(sum, 2147483647LL)));
    if (PlayerInfoManager* info = PlayerInfoManager::Instance()) info->SaveAllInfoValues();
}

}  // namespace Game::Shop
