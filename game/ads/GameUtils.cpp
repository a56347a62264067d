/*
 * Turns game happenings into named analytics events, building each name or parameter list from the
 * arguments. Most methods return at once while FIREBASE_INITIALIZED is false. LogRuvoMission works
 * differently: it sends a progression event first and then checks GA_Events before the plain
 * event.
 */
#include "game/ads/GameUtils.h"

#include "game/ads/GA_Events.h"

#include "engine/services/Analytics.h"
#include "engine/services/ProgressionAnalytics.h"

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
    // The early return also skips the state change below, so vehicleState follows only those
    // entries and exits that were logged.
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("v" + std::string(kindName) + "_" + (getIn ? "getIn" : "getOut"));
    vehicleState = getIn ? std::string(kindName) : std::string("none");
}

void GameUtils::LogPurchase(Game::Items::ItemsTypes itemType, std::string_view itemName, purchaseType purchaseTyp,
                            purchaseCurrency pCurrency, int itemPrice) {
    if (!FIREBASE_INITIALIZED) return;
    // Gives an enumerator's described name, such as "iap". A value outside the described ones
    // yields a null text and falls back to its number, so 7 is sent as "7".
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

void GameUtils::LogRuvoMission(std::string_view missionType, int number, int status) {
    // The range check protects both the cast and the index into kStatusNames, which has four
    // entries.
    if (status < 1 || status > 3) return;
    const auto progression = static_cast<Engine::ProgressionStatus>(status);
    Engine::ProgressionAnalytics::NewProgressionEvent(progression, missionType, number);
    if (!GA_Events::IsInitialized()) return;
    // The empty entry at 0 lets status index the table directly: type "Zone", number 4 and status
    // 2 give "Zone_Complete_4".
    static constexpr const char* kStatusNames[] = {"", "Start", "Complete", "Fail"};
    Engine::Analytics::LogEvent(std::string(missionType) + "_" + kStatusNames[status] + "_" + std::to_string(number));
}

void GameUtils::Log_CrimedAgain(std::string_view crimeName) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent(crimeName);
}

}  // namespace Game::Ads
