#include "game/ads/GameUtils.h"

#include "engine/services/Analytics.h"

#include <string>

namespace Game::Ads {

void GameUtils::Log_PowerUpsUsed(std::string_view name) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("powerUpN_" + std::string(name) + "_used");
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

void GameUtils::Log_CrimedAgain(std::string_view crimeName) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent(crimeName);
}

}  // namespace Game::Ads
