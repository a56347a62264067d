#include "game/economy/DailyRewardsManager.h"

#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"

#include <chrono>
#include <string>

namespace Game::Shop {

using Game::GlobalComponent::AppPreferences;

void DailyRewardsManager::CollectDailyReward(int dayIndex) {
    AppPreferences::SetInt(DayCheckKey, AppPreferences::GetInt(DayCheckKey, 0) + 1);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    AppPreferences::SetString(CollectTimeKey, std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
    AppPreferences::Save();
    Engine::Log::Info("Daily reward of day {} collected", dayIndex);
}

}  // namespace Game::Shop
