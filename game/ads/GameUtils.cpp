#include "game/ads/GameUtils.h"

#include "engine/services/Analytics.h"

#include <string>

void GameUtils::Log_PowerUpsUsed(std::string_view name) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("powerUpN_" + std::string(name) + "_used");
}

void GameUtils::Log_RewardVideo(RewardTypeE rewardType) {
    if (!FIREBASE_INITIALIZED) return;
    Engine::Analytics::LogEvent("ad_RewardVideoComplete", "rewardGiven", RewardTypeName(rewardType));
}
