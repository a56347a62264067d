#pragma once
// A zone of the system's time-zone database (tzdata): its name, its offset from UTC at any instant
// (daylight saving and historical changes included) and the conversions between instants and its
// wall-clock readings.
#include "engine/core/Calendar.h"
#include "engine/core/Error.h"

#include <chrono>
#include <string>
#include <string_view>

namespace date {
class time_zone;
}

namespace Engine {

// A zone name the database does not know.
class TimeZoneError : public Error {
public:
    using Error::Error;
};

class TimeZone {
public:
    // "Europe/Berlin", "UTC", "Etc/GMT-3". Throws TimeZoneError naming a zone the database lacks.
    static TimeZone Find(std::string_view name);
    static TimeZone Utc();
    // The machine's zone: $TZ when it names a zone, else /etc/localtime; UTC when neither tells.
    static TimeZone System();

    const std::string& name() const;
    std::chrono::seconds Offset(UtcTime t) const;
    // Abbreviation in force at t ("CET", "CEST", "+03").
    std::string Abbreviation(UtcTime t) const;

    LocalTime ToLocal(UtcTime t) const;
    // A reading the clocks skipped (spring forward) is the instant they jumped; one they showed twice
    // (fall back) is the earlier instant.
    UtcTime ToUtc(LocalTime t) const;
    // The first instant of the local day that contains t (not always midnight, nor 24 hours long).
    UtcTime StartOfDay(UtcTime t) const;
    UtcTime StartOfDay(LocalDate day) const;

    bool operator==(const TimeZone& other) const { return zone_ == other.zone_; }

private:
    explicit TimeZone(const date::time_zone* zone) : zone_(zone) {}
    const date::time_zone* zone_;
};

}  // namespace Engine
