#pragma once
// How a purchase was paid, and a zone mission's status, as the analytics events name them.
#include <boost/describe/enum.hpp>

namespace Game::Ads {

enum class purchaseType { gameCurrPurchase = 0, rewardVideo = 1, dailyRewardOrChest = 2, iap = 3 };
BOOST_DESCRIBE_ENUM(purchaseType, gameCurrPurchase, rewardVideo, dailyRewardOrChest, iap)

enum class purchaseCurrency { gems = 0, cash = 1, videoNum = 2 };
BOOST_DESCRIBE_ENUM(purchaseCurrency, gems, cash, videoNum)

enum class missionStatusEnum { init = 0, missionStarted = 1, passed = 2, failAbandon = 3, failDead = 4 };
BOOST_DESCRIBE_ENUM(missionStatusEnum, init, missionStarted, passed, failAbandon, failDead)

}  // namespace Game::Ads
