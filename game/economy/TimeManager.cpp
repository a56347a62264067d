/*
 * Compares stored file times with the wall clock to answer cooldown and new-day questions, holding
 * no state of its own.
 */
#include "game/economy/TimeManager.h"

#include "engine/core/Calendar.h"
#include "engine/core/TimeZone.h"
#include "engine/core/WallClock.h"

namespace Game::Shop {

std::int64_t TimeManager::Now() { return Engine::Calendar::ToFileTime(Engine::WallClock::UtcNow()); }

std::int64_t TimeManager::StartOfToday() { return Engine::Calendar::ToFileTime(Engine::WallClock::StartOfToday()); }

bool TimeManager::OnCoolDown(std::int64_t cdStartTime, std::int64_t cooldown) {
    // Ends exactly at the limit: equal times no longer count as cooling down.
    return Now() < cdStartTime + cooldown * TicksPerSecond;
}

int TimeManager::RemainingCooldawn(std::int64_t cdStartTime, std::int64_t cooldown) {
    // With half a second left this gives 0 while OnCoolDown is still true.
    return static_cast<int>((cdStartTime + cooldown * TicksPerSecond - Now()) / TicksPerSecond);
}

bool TimeManager::AnotherDay(std::int64_t cdStartTime) {
    // Converted to local time first, because days change at local midnight.
    const Engine::LocalTime then = Engine::WallClock::LocalZone().ToLocal(Engine::Calendar::FromFileTime(cdStartTime));
    return Engine::WallClock::Today() > Engine::Calendar::DateOf(then);
}

}  // namespace Game::Shop
