#pragma once
// How a purchase was paid, as the analytics events name it.
#include <boost/describe/enum.hpp>

namespace Game::Ads {

enum class purchaseType { gameCurrPurchase = 0, rewardVideo = 1, dailyRewardOrChest = 2 };
BOOST_DESCRIBE_ENUM(purchaseType, gameCurrPurchase, rewardVideo, dailyRewardOrChest)

enum class purchaseCurrency { gems = 0, cash = 1, videoNum = 2 };
BOOST_DESCRIBE_ENUM(purchaseCurrency, gems, cash, videoNum)

}  // namespace Game::Ads
