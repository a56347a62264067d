#pragma once
// The reward kinds reported with a rewarded video; analytics receives the kind's name.
#include <string_view>

namespace Game::Ads {

enum class RewardTypeE {
    none = 0,
    getDiamonds = 1,
    getEnergy = 2,
    doubleRewardOnComplete = 3,
    getCoins = 4,
    unlockGun = 5,
    unlockSkinOrCloth = 6,
    unlockBullet = 7,
    targetget = 8,
    cheats = 9,
    shopExchange = 10,
    nextDayDR = 11,
    spinWheel = 12,
    superPowers = 13,
};

std::string_view RewardTypeName(RewardTypeE type);

}  // namespace Game::Ads
