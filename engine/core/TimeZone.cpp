/*
 * Wraps the zones of the date library, converting between the engine's own time types and the
 * library's. Find and System are where a zone is looked up by name, and a TimeZone is built only
 * from a zone that was found. The day functions go through ToLocal and ToUtc, so they follow the
 * same rules for clock changes.
 */
#include "engine/core/TimeZone.h"

#include "engine/core/Log.h"

#include <date/tz.h>

#include <cstdlib>
#include <exception>

namespace Engine {

namespace {

using namespace std::chrono;

date::sys_time<Ticks> ToDate(UtcTime t) { return date::sys_time<Ticks>{t.time_since_epoch()}; }
date::local_time<Ticks> ToDate(LocalTime t) { return date::local_time<Ticks>{t.time_since_epoch()}; }

// locate_zone reports an unknown name by throwing; null lets System move on to its next source.
const date::time_zone* Locate(std::string_view name) {
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

TimeZone TimeZone::Find(std::string_view name) {
    const date::time_zone* zone = name.empty() ? nullptr : Locate(name);
    if (!zone) throw TimeZoneError("unknown time zone \"" + std::string(name) + "\"");
    return TimeZone(zone);
}

TimeZone TimeZone::Utc() { return Find("UTC"); }

TimeZone TimeZone::System() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // POSIX allows a colon before the name, so ":Europe/Berlin" is looked up as
        // "Europe/Berlin".
        const std::string_view name = *tz == ':' ? tz + 1 : tz;
        if (const date::time_zone* zone = Locate(name)) return TimeZone(zone);
    }
    try {
        return TimeZone(date::current_zone());
    } catch (const std::exception& e) {
        Log::Warning("time zone of this machine unknown ({}); using UTC", e.what());
        return Utc();
    }
}

const std::string& TimeZone::name() const { return zone_->name(); }

seconds TimeZone::Offset(UtcTime t) const { return zone_->get_info(ToDate(t)).offset; }

std::string TimeZone::Abbreviation(UtcTime t) const { return zone_->get_info(ToDate(t)).abbrev; }

LocalTime TimeZone::ToLocal(UtcTime t) const { return LocalTime{t.time_since_epoch() + Offset(t)}; }

UtcTime TimeZone::ToUtc(LocalTime t) const {
    const date::local_info info = zone_->get_info(ToDate(t));
    switch (info.result) {
        // When clocks jump from 02:00 at +1 h to 03:00 at +2 h, a reading of 02:30 gives 01:00
        // UTC.
        case date::local_info::nonexistent:
            // The gap ends where the second period begins.
            return UtcTime{info.second.begin.time_since_epoch()};
        // For a repeated reading, first holds the offset before the change: 02:30 at +2 h gives
        // 00:30 UTC, not 01:30.
        case date::local_info::ambiguous:
        case date::local_info::unique:
        default:
            return UtcTime{t.time_since_epoch() - info.first.offset};
    }
}

UtcTime TimeZone::StartOfDay(UtcTime t) const { return StartOfDay(Calendar::DateOf(ToLocal(t))); }

// If midnight itself was skipped, ToUtc gives the instant of the jump, which is the day's first.
UtcTime TimeZone::StartOfDay(LocalDate day) const { return ToUtc(LocalTime{day}); }

}  // namespace Engine
