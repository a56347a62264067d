#pragma once
// Time helpers over file times (100-nanosecond ticks since 1 January 1601 UTC) read from the engine's wall
// clock in the local time zone: cooldowns and "a new calendar day has begun".
#include <cstdint>

namespace Game::Shop {

class TimeManager {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    static std::int64_t Now();
    // Local midnight of today, as a file time.
    static std::int64_t StartOfToday();
    static bool OnCoolDown(std::int64_t cdStartTime, std::int64_t cooldown);
    // Whole seconds left, truncated toward zero; negative once the cooldown has passed.
    static int RemainingCooldawn(std::int64_t cdStartTime, std::int64_t cooldown);
    // Today's local date is later than the local date of the file time (a clock set back never gives true).
    static bool AnotherDay(std::int64_t cdStartTime);
};

}  // namespace Game::Shop
