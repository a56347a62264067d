// The calendar's stored stamp: the local binary form of a moment, read back in the device's current zone.
#include "game/economy/DailyRewardsManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

using Game::Shop::DailyRewardsManager;

namespace {
class DailyStampTest : public Engine::Testing::TestWorld {};
}  // namespace

// Bits 0 to 61 the UTC ticks since 0001-01-01, bit 63 set and bit 62 clear: negative decimal text.
TEST_F(DailyStampTest, TheStampIsTheLocalBinaryForm) {
    const Engine::UtcTime moment = Engine::Calendar::MakeUtc(2026, 12, 29, 11, 0);
    const std::string text = DailyRewardsManager::StampText(moment);
    ASSERT_EQ(text.front(), '-');
    const auto value = static_cast<std::uint64_t>(std::stoll(text));
    EXPECT_EQ(value >> 62, 2u);
    EXPECT_EQ(static_cast<std::int64_t>(value & ((std::uint64_t{1} << 62) - 1)), Engine::Calendar::TicksSince0001(moment));
}

// Written at 12:00 local time and read after the device moved one zone east: 13:00.
TEST_F(DailyStampTest, AStampReadOneZoneEastReadsAnHourLater) {
    Engine::WallClock::SetLocalZone("Etc/GMT-1");  // UTC+1
    const Engine::UtcTime noon = Engine::WallClock::LocalZone().ToUtc(Engine::Calendar::MakeLocal(2026, 7, 1, 12));
    const std::string text = DailyRewardsManager::StampText(noon);
    Engine::WallClock::SetLocalZone("Etc/GMT-2");  // UTC+2
    const std::optional<Engine::LocalTime> read = DailyRewardsManager::ReadStamp(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Engine::Calendar::MakeLocal(2026, 7, 1, 13));
}

TEST_F(DailyStampTest, TextsThatAreNoStampReadAsNone) {
    for (const char* text : {"", "abc", "12:00", "-", "99999999999999999999", "-4611686018427387905x", "  -1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DailyRewardsManager::ReadStamp(text).has_value());
    }
}
