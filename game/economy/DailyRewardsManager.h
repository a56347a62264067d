#pragma once
// Face of the items and shop for the floors below: the daily calendar's collection of a day.
// Until the calendar is built this counts the collected days ("DayCheck") and stores the collection time; it pays
// nothing yet.
#include "engine/core/Behaviour.h"

namespace Game::Shop {

class DailyRewardsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardsManager)
public:
    static constexpr const char* DayCheckKey = "DayCheck";
    static constexpr const char* CollectTimeKey = "DailyRewardTime";

    void CollectDailyReward(int dayIndex);
};

}  // namespace Game::Shop
