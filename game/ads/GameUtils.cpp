#include "game/ads/GameUtils.h"

#include "engine/services/Analytics.h"

#include <boost/describe/enum_to_string.hpp>

#include <string>

namespace Game::Ads {

void GameUtils::Log_PowerUpsUsed(std::string_view name) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("powerUpN_" + std::string(name) + "_used");
}

void GameUtils::Log_Interstitial() {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("ad_Interstitial");
}

void GameUtils::Log_RewardVideoPlayedOnly() {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("ad_RewardVideoPlayed");
}

void GameUtils::Log_RewardVideo(RewardTypeE rewardType) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("ad_RewardVideoComplete", "rewardGiven", RewardTypeName(rewardType));
}

void GameUtils::Log_VehicleEnterExit(std::string_view kindName, bool getIn) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("v" + std::string(kindName) + "_" + (getIn ? "getIn" : "getOut"));
    vehicleState = getIn ? std::string(kindName) : std::string("none");
}

void GameUtils::LogPurchase(Game::Items::ItemsTypes itemType, std::string_view itemName, purchaseType purchaseTyp,
                            purchaseCurrency pCurrency, int itemPrice) {
    if (!FIREBASE_INITIALIZED) return;
    const auto name = [](auto value) {
        const char* text = boost::describe::enum_to_string(value, nullptr);
        return std::string(text ? text : std::to_string(static_cast<int>(value)));
    };
    Engine::Analytics::LogEvent("shopPurchase", {{"itemType", name(itemType)},
                                                 {"itemName", itemName},
                                                 {"purchaseType", name(purchaseTyp)},
                                                 {"currencyType", name(pCurrency)},
                                                 {"itemPrice", itemPrice}});
}

void GameUtils::Log_CrimedAgain(std::string_view crimeName) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent(crimeName);
}

}  // namespace Game::Ads
