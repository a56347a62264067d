/*
 * Turns calendar fields into counts of 100 ns ticks since 1970, shifts those counts to and from
 * two stored epochs, and writes local readings as text. Instants and local readings go through the
 * same arithmetic and differ only in type, so no zone offset is applied here. No state is kept
 * between calls.
 */
#include "engine/core/Calendar.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Engine {

namespace {

using namespace std::chrono;

// From the calendar epochs the stored forms count from to 1970-01-01.
constexpr std::int64_t kFileTimeAt1970 = 116444736000000000;
// This is 719162 days of 864,000,000,000 ticks each; the 1601 epoch above lies 134774 days before
// 1970.
constexpr std::int64_t kTicks0001At1970 = 621355968000000000;

constexpr std::array<const char*, 7> kWeekdays = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

Ticks FieldsToTicks(int year, int month, int day, int hour, int minute, int second) {
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // date.ok() knows month lengths and leap years: 29 February passes for 2024 and throws for
    // 2023. Second 60 is refused, so a leap second cannot be given.
    if (month < 1 || month > 12 || day < 1 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        throw Error(fmt::format("no such date and time: {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour,
                                minute, second));
    // sys_days serves only as a day count, for local readings too. 1970-01-02 00:00:01 gives 86401
    // seconds, which is 864,010,000,000 ticks; dates before 1970 come out negative.
    return sys_days{date}.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace

LocalTime Calendar::MakeLocal(int year, int month, int day, int hour, int minute, int second) {
    return LocalTime{FieldsToTicks(year, month, day, hour, minute, second)};
}

UtcTime Calendar::MakeUtc(int year, int month, int day, int hour, int minute, int second) {
    return UtcTime{FieldsToTicks(year, month, day, hour, minute, second)};
}

UtcTime Calendar::AddHours(UtcTime t, double hoursToAdd) {
    // trunc cuts toward zero, so adding and subtracting the same hours move by equal amounts; 1.5
    // hours is 54,000,000,000 ticks.
    return t + Ticks{static_cast<std::int64_t>(std::trunc(hoursToAdd * 3600.0 * 1e7))};
}

std::int64_t Calendar::ToFileTime(UtcTime t) { return t.time_since_epoch().count() + kFileTimeAt1970; }
UtcTime Calendar::FromFileTime(std::int64_t fileTime) { return UtcTime{Ticks{fileTime - kFileTimeAt1970}}; }
std::int64_t Calendar::TicksSince0001(UtcTime t) { return t.time_since_epoch().count() + kTicks0001At1970; }
// Equal fields give the same number as the overload above, so a stored count does not tell an
// instant from a local reading; read it back with the matching function.
std::int64_t Calendar::TicksSince0001(LocalTime t) { return t.time_since_epoch().count() + kTicks0001At1970; }
UtcTime Calendar::UtcFromTicksSince0001(std::int64_t ticks) { return UtcTime{Ticks{ticks - kTicks0001At1970}}; }
LocalTime Calendar::LocalFromTicksSince0001(std::int64_t ticks) { return LocalTime{Ticks{ticks - kTicks0001At1970}}; }

std::string Calendar::Format(LocalTime t, std::string_view format) {
    const LocalDate date = DateOf(t);
    const year_month_day ymd{date};
    // The date was floored, so the time of day is not negative even before 1970: one tick before
    // that epoch reads 1969-12-31 23:59:59. Fractions of a second are dropped, not rounded.
    const hh_mm_ss<seconds> tod{floor<seconds>(t - date)};
    const int y = static_cast<int>(ymd.year());
    const unsigned mo = static_cast<unsigned>(ymd.month());
    const int h = static_cast<int>(tod.hours().count());
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        switch (const char c = format[++i]) {
            case 'Y': out += fmt::format("{:04}", y); break;
            // C++ remainders keep the sign, so year -1 gives -1 first and 99 after the correction.
            case 'y': out += fmt::format("{:02}", ((y % 100) + 100) % 100); break;
            case 'm': out += fmt::format("{:02}", mo); break;
            case 'd': out += fmt::format("{:02}", static_cast<unsigned>(ymd.day())); break;
            case 'H': out += fmt::format("{:02}", h); break;
            // Hours 0 and 12 both print 12; 13 prints 01.
            case 'I': out += fmt::format("{:02}", h % 12 == 0 ? 12 : h % 12); break;
            case 'M': out += fmt::format("{:02}", tod.minutes().count()); break;
            case 'S': out += fmt::format("{:02}", tod.seconds().count()); break;
            case 'p': out += h < 12 ? "AM" : "PM"; break;
            case 'A': out += kWeekdays[weekday{date}.c_encoding()]; break;
            case 'a': out += std::string_view(kWeekdays[weekday{date}.c_encoding()]).substr(0, 3); break;
            case 'B': out += kMonths[mo - 1]; break;
            case 'b': out += std::string_view(kMonths[mo - 1]).substr(0, 3); break;
            // Days since 1 January plus one: 1 March is 061 in a leap year, otherwise 060.
            case 'j': out += fmt::format("{:03}", (date - LocalDate{ymd.year() / January / 1}).count() + 1); break;
            case '%': out += '%'; break;
            default:
                out += '%';
                out += c;
        }
    }
    return out;
}

}  // namespace Engine
