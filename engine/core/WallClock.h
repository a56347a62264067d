#pragma once
// The date and time of day: the current instant and the local zone the device is set to. Game time
// (Time.h) is for frames and waits; this is for calendars (daily rewards, sales, stamps, file names).
// Both parts are injectable: tests install a ManualWallClock and name a zone; Runtime::Reset goes back to
// the system clock and the machine's zone.
#include "engine/core/Calendar.h"
#include "engine/core/TimeZone.h"

#include <chrono>
#include <memory>
#include <string_view>

namespace Engine {

class WallClockSource {
public:
    virtual ~WallClockSource() = default;
    virtual UtcTime Now() const = 0;
};

class SystemWallClock final : public WallClockSource {
public:
    UtcTime Now() const override;
};

class ManualWallClock final : public WallClockSource {
public:
    explicit ManualWallClock(UtcTime now = {}) : now_(now) {}
    UtcTime Now() const override { return now_; }
    void Set(UtcTime now) { now_ = now; }
    void Advance(Ticks by) { now_ += by; }

private:
    UtcTime now_;
};

class WallClock {
public:
    static UtcTime UtcNow();
    static LocalTime LocalNow();
    static LocalDate Today() { return Calendar::DateOf(LocalNow()); }
    // The first instant of the current local day.
    static UtcTime StartOfToday();
    static const TimeZone& LocalZone();
    // The local zone's offset from UTC and abbreviation now.
    static std::chrono::seconds LocalOffset();
    static std::string LocalAbbreviation();

    // Null goes back to the system clock.
    static void SetSource(std::shared_ptr<WallClockSource> source);
    // Throws TimeZoneError naming an unknown zone; the local zone then stays as it was.
    static void SetLocalZone(std::string_view name);
    static void SetLocalZone(const TimeZone& zone);
    static void Reset();
};

}  // namespace Engine
