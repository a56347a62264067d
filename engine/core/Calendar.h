#pragma once
// Calendar time: instants in UTC and readings of a wall clock, in ticks of 100 ns (the unit stored times
// use), with the date arithmetic the game's daily rules need. Which local reading an instant has is the
// business of a TimeZone (TimeZone.h); the wall clock (WallClock.h) knows the current instant and zone.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;      // an instant
using LocalTime = std::chrono::local_time<Ticks>;  // what a wall clock in some zone reads
using LocalDate = std::chrono::local_days;         // a calendar day of such a clock

class Calendar {
public:
    // A local reading from its fields. Throws Engine::Error for a date or time that does not exist
    // (February 30th, hour 24).
    static LocalTime MakeLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The same for an instant in UTC.
    static UtcTime MakeUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static LocalDate DateOf(LocalTime t) { return std::chrono::floor<std::chrono::days>(t); }
    static std::chrono::year_month_day YearMonthDay(LocalTime t) { return std::chrono::year_month_day{DateOf(t)}; }
    static std::chrono::weekday Weekday(LocalTime t) { return std::chrono::weekday{DateOf(t)}; }
    // Time since the start of t's day.
    static Ticks TimeOfDay(LocalTime t) { return t - DateOf(t); }
    // Calendar days from `from` to `to` (negative when `to` is earlier), whatever the hours of those days.
    static int DaysBetween(LocalDate from, LocalDate to) { return static_cast<int>((to - from).count()); }
    static int DaysBetween(LocalTime from, LocalTime to) { return DaysBetween(DateOf(from), DateOf(to)); }
    // Whole and fractional hours; fractions below one tick are dropped.
    static UtcTime AddHours(UtcTime t, double hours);

    // Stored forms. File time: ticks since 1601-01-01 00:00 UTC. Ticks since 0001-01-01 00:00 of the
    // proleptic Gregorian calendar, of an instant or of a local reading.
    static std::int64_t ToFileTime(UtcTime t);
    static UtcTime FromFileTime(std::int64_t fileTime);
    static std::int64_t TicksSince0001(UtcTime t);
    static std::int64_t TicksSince0001(LocalTime t);
    static UtcTime UtcFromTicksSince0001(std::int64_t ticks);
    static LocalTime LocalFromTicksSince0001(std::int64_t ticks);

    // strftime-style text of a reading in whole seconds: %Y %y %m %d %H %I %M %S %p %A %a %B %b %j %%
    // ("%y%m%d-%H%M%S" gives 240309-150405). Other characters are copied.
    static std::string Format(LocalTime t, std::string_view format);
};

}  // namespace Engine
