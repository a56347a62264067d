// The wall clock and its zones: local readings, day boundaries across daylight-saving changes, zones from
// the system's database, the stored forms of times, and what an unknown zone does.
#include "engine/core/Calendar.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeZone.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

using namespace std::chrono_literals;
using Engine::Calendar;
using Engine::TimeZone;
using Engine::WallClock;

namespace {

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::SetSource(clock); }
    void TearDown() override { WallClock::Reset(); }

    void At(int y, int mo, int d, int h, int mi, const char* zone) {
        clock->Set(Calendar::MakeUtc(y, mo, d, h, mi));
        WallClock::SetLocalZone(zone);
    }

    std::shared_ptr<Engine::ManualWallClock> clock = std::make_shared<Engine::ManualWallClock>();
};

}  // namespace

TEST_F(WallClockTest, LateEveningUtcIsAlreadyTomorrowThreeHoursEast) {
    At(2024, 3, 9, 23, 30, "Europe/Moscow");
    EXPECT_EQ(WallClock::LocalNow(), Calendar::MakeLocal(2024, 3, 10, 2, 30));
    EXPECT_EQ(WallClock::Today(), Calendar::DateOf(Calendar::MakeLocal(2024, 3, 10)));
    EXPECT_EQ(Calendar::Weekday(WallClock::LocalNow()), std::chrono::Sunday);
    EXPECT_EQ(WallClock::LocalOffset(), 3h);
    // The local day began at 21:00 UTC the evening before.
    EXPECT_EQ(WallClock::StartOfToday(), Calendar::MakeUtc(2024, 3, 9, 21, 0));
    // Half an hour earlier it was still the 9th there.
    clock->Advance(-std::chrono::duration_cast<Engine::Ticks>(3h));
    EXPECT_EQ(Calendar::DaysBetween(WallClock::LocalNow(), Calendar::MakeLocal(2024, 3, 10, 2, 30)), 1);
}

// A claim late on one day; the next local day begins at local midnight even when that day is 23 or 25 hours
// after the previous midnight.
TEST_F(WallClockTest, DailyBoundaryFollowsLocalMidnightAcrossDaylightSavingChanges) {
    struct Case {
        const char* name;
        Engine::UtcTime claim;           // late evening, local
        Engine::UtcTime nextMidnight;    // first instant of the next local day
        std::chrono::hours dayLength;    // of the day after the claim's
    } cases[] = {
        // Berlin springs forward on 31 March 2024: that day has 23 hours.
        {"spring", Calendar::MakeUtc(2024, 3, 30, 22, 30), Calendar::MakeUtc(2024, 3, 30, 23, 0), 23h},
        // and falls back on 27 October 2024: 25 hours.
        {"autumn", Calendar::MakeUtc(2024, 10, 26, 21, 30), Calendar::MakeUtc(2024, 10, 26, 22, 0), 25h},
    };
    const TimeZone berlin = TimeZone::Find("Europe/Berlin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::UtcTime stored = berlin.StartOfDay(c.claim);  // what a claim records
        EXPECT_EQ(berlin.StartOfDay(c.claim + 1h), c.nextMidnight);
        const Engine::UtcTime dayAfter = berlin.StartOfDay(c.nextMidnight + 30h);
        EXPECT_EQ(dayAfter - c.nextMidnight, c.dayLength);
        // Half an hour into the day after next: two calendar days on, though a fixed 24 hours from the stored
        // midnight would not have reached it yet in spring, and would have gone past it in autumn.
        const Engine::UtcTime later = dayAfter + 30min;
        EXPECT_EQ(Calendar::DaysBetween(berlin.ToLocal(stored), berlin.ToLocal(later)), 2);
        EXPECT_EQ(Calendar::TimeOfDay(berlin.ToLocal(later)), 30min);
        // A minute before that midnight it is still one day on.
        EXPECT_EQ(Calendar::DaysBetween(berlin.ToLocal(stored), berlin.ToLocal(dayAfter - 1min)), 1);
    }
}

TEST_F(WallClockTest, ReadingsTheClocksSkippedOrShowedTwiceMapToOneInstant) {
    const TimeZone berlin = TimeZone::Find("Europe/Berlin");
    // 02:30 never happened on 31 March 2024: it is the jump at 01:00 UTC.
    EXPECT_EQ(berlin.ToUtc(Calendar::MakeLocal(2024, 3, 31, 2, 30)), Calendar::MakeUtc(2024, 3, 31, 1, 0));
    // 02:30 on 27 October 2024 happened twice: the earlier one, still summer time.
    EXPECT_EQ(berlin.ToUtc(Calendar::MakeLocal(2024, 10, 27, 2, 30)), Calendar::MakeUtc(2024, 10, 27, 0, 30));
    // Santiago skips midnight itself on 8 September 2024: that day starts at 01:00 local.
    const TimeZone santiago = TimeZone::Find("America/Santiago");
    const Engine::UtcTime start = santiago.StartOfDay(Calendar::MakeUtc(2024, 9, 8, 15, 0));
    EXPECT_EQ(santiago.ToLocal(start), Calendar::MakeLocal(2024, 9, 8, 1, 0));
}

TEST_F(WallClockTest, ZonesComeFromTheDatabaseWithTheirHistory) {
    struct Case {
        const char* zone;
        Engine::UtcTime at;
        std::chrono::minutes offset;
        const char* abbreviation;
    } cases[] = {
        {"Asia/Kolkata", Calendar::MakeUtc(2024, 1, 15, 12, 0), 330min, "IST"},
        {"Europe/Berlin", Calendar::MakeUtc(2024, 1, 15, 12, 0), 60min, "CET"},
        {"Europe/Berlin", Calendar::MakeUtc(2024, 7, 15, 12, 0), 120min, "CEST"},
        // Half an hour of daylight saving.
        {"Australia/Lord_Howe", Calendar::MakeUtc(2024, 1, 15, 12, 0), 660min, "+11"},
        {"Australia/Lord_Howe", Calendar::MakeUtc(2024, 7, 15, 12, 0), 630min, "+1030"},
        // Moscow kept UTC+4 from 2011 to 2014.
        {"Europe/Moscow", Calendar::MakeUtc(2012, 6, 1, 12, 0), 240min, "MSK"},
        {"Europe/Moscow", Calendar::MakeUtc(2020, 6, 1, 12, 0), 180min, "MSK"},
        // POSIX names count the other way.
        {"Etc/GMT-3", Calendar::MakeUtc(2024, 6, 1, 12, 0), 180min, "+03"},
        {"UTC", Calendar::MakeUtc(2024, 6, 1, 12, 0), 0min, "UTC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        clock->Set(c.at);
        WallClock::SetLocalZone(c.zone);
        EXPECT_EQ(WallClock::LocalZone().name(), c.zone);
        EXPECT_EQ(WallClock::LocalOffset(), c.offset);
        EXPECT_EQ(WallClock::LocalAbbreviation(), c.abbreviation);
        EXPECT_EQ(WallClock::LocalNow() - Engine::LocalTime{c.at.time_since_epoch()}, c.offset);
    }
}

TEST_F(WallClockTest, AnUnknownZoneIsAnErrorNamingItAndChangesNothing) {
    At(2024, 6, 1, 12, 0, "Asia/Tokyo");
    for (const char* name : {"Mars/Olympus_Mons", "", "europe/berlin", "../../etc/passwd"}) {
        SCOPED_TRACE(name);
        try {
            WallClock::SetLocalZone(name);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::TimeZoneError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + name + "\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(WallClock::LocalZone().name(), "Asia/Tokyo");
    }
    EXPECT_THROW(TimeZone::Find("Nowhere/Town"), Engine::Error);  // one Engine::Error like every other
}

TEST_F(WallClockTest, ResetGoesBackToTheSystemClockAndZone) {
    At(2001, 1, 1, 0, 0, "Asia/Tokyo");
    Engine::Runtime::Reset();
    const auto now = std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(WallClock::UtcNow() - std::chrono::time_point_cast<Engine::Ticks>(now)), 5s);
    EXPECT_EQ(WallClock::LocalZone(), TimeZone::System());
}

TEST(Calendar, StoredFormsCountFromTheirEpochs) {
    // Known values: the Unix epoch as a file time and as ticks since year 1.
    EXPECT_EQ(Calendar::ToFileTime(Calendar::MakeUtc(1970, 1, 1)), 116444736000000000);
    EXPECT_EQ(Calendar::ToFileTime(Calendar::MakeUtc(1601, 1, 1)), 0);
    EXPECT_EQ(Calendar::TicksSince0001(Calendar::MakeUtc(1, 1, 1)), 0);
    EXPECT_EQ(Calendar::TicksSince0001(Calendar::MakeUtc(2000, 1, 1)), 630822816000000000);
    const Engine::UtcTime t = Calendar::MakeUtc(2024, 2, 29, 23, 59, 58) + Engine::Ticks{1234567};
    EXPECT_EQ(Calendar::FromFileTime(Calendar::ToFileTime(t)), t);
    EXPECT_EQ(Calendar::UtcFromTicksSince0001(Calendar::TicksSince0001(t)), t);
    const Engine::LocalTime l = Calendar::MakeLocal(1999, 12, 31, 23, 0);
    EXPECT_EQ(Calendar::LocalFromTicksSince0001(Calendar::TicksSince0001(l)), l);
}

TEST(Calendar, HelpersOnDatesAndHours) {
    EXPECT_EQ(Calendar::DaysBetween(Calendar::MakeLocal(2023, 12, 31, 23, 59), Calendar::MakeLocal(2024, 3, 1, 0, 1)),
              61);  // leap February
    EXPECT_EQ(Calendar::DaysBetween(Calendar::MakeLocal(2024, 3, 1), Calendar::MakeLocal(2024, 2, 28)), -2);
    EXPECT_EQ(Calendar::AddHours(Calendar::MakeUtc(2024, 1, 1), 36.5), Calendar::MakeUtc(2024, 1, 2, 12, 30));
    EXPECT_EQ(Calendar::AddHours(Calendar::MakeUtc(2024, 1, 1), -1.0), Calendar::MakeUtc(2023, 12, 31, 23, 0));
    EXPECT_EQ(Calendar::Weekday(Calendar::MakeLocal(2000, 1, 1)), std::chrono::Saturday);
    EXPECT_EQ(Calendar::YearMonthDay(Calendar::MakeLocal(2024, 7, 4, 13)),
              std::chrono::year{2024} / std::chrono::July / 4);
    for (auto bad : {std::array{2023, 2, 29, 0}, std::array{2024, 13, 1, 0}, std::array{2024, 4, 31, 0},
                     std::array{2024, 1, 1, 24}, std::array{2024, 0, 1, 0}})
        EXPECT_THROW(Calendar::MakeLocal(bad[0], bad[1], bad[2], bad[3]), Engine::Error) << bad[0] << "-" << bad[1];
}

TEST(Calendar, FormatsInWholeSeconds) {
    const Engine::LocalTime t = Calendar::MakeLocal(2024, 3, 9, 15, 4, 5) + Engine::Ticks{9999999};
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%y%m%d-%H%M%S", "240309-150405"},
        {"%Y-%m-%d_%H-%M-%S", "2024-03-09_15-04-05"},
        {"%I:%M %p", "03:04 PM"},
        {"%a %A %b %B %j", "Sat Saturday Mar March 069"},
        {"100%% %q", "100% %q"},
    };
    for (const Case& c : cases) EXPECT_EQ(Calendar::Format(t, c.format), c.expected) << c.format;
    EXPECT_EQ(Calendar::Format(Calendar::MakeLocal(2024, 3, 9, 0, 30), "%I %p"), "12 AM");
}
