/*
 * Turns the instant given by one shared clock source into local times and offsets through one
 * shared zone. Both sit in a single static state that SetSource, SetLocalZone and Reset change and
 * the other calls read. The machine's zone is asked for only if none has been set by the first
 * use.
 */
#include "engine/core/WallClock.h"

#include <optional>

namespace Engine {

namespace {

struct WallClockState {
    std::shared_ptr<WallClockSource> source = std::make_shared<SystemWallClock>();
    std::optional<TimeZone> zone;  // found on first use: the machine's zone
};

WallClockState& State() {
    static WallClockState state;
    return state;
}

}  // namespace

UtcTime SystemWallClock::Now() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

UtcTime WallClock::UtcNow() { return State().source->Now(); }

LocalTime WallClock::LocalNow() { return LocalZone().ToLocal(UtcNow()); }

UtcTime WallClock::StartOfToday() { return LocalZone().StartOfDay(UtcNow()); }

const TimeZone& WallClock::LocalZone() {
    auto& st = State();
    // The returned reference points into the shared state, so it must not be kept across a Reset.
    if (!st.zone) st.zone = TimeZone::System();
    return *st.zone;
}

std::chrono::seconds WallClock::LocalOffset() { return LocalZone().Offset(UtcNow()); }

std::string WallClock::LocalAbbreviation() { return LocalZone().Abbreviation(UtcNow()); }

void WallClock::SetSource(std::shared_ptr<WallClockSource> source) {
    State().source = source ? std::move(source) : std::make_shared<SystemWallClock>();
}

// Find finishes before the assignment, so a throw leaves the old zone.
void WallClock::SetLocalZone(std::string_view name) { State().zone = TimeZone::Find(name); }

void WallClock::SetLocalZone(const TimeZone& zone) { State().zone = zone; }

void WallClock::Reset() {
    auto& st = State();
    st.source = std::make_shared<SystemWallClock>();
    st.zone.reset();
}

}  // namespace Engine
