// The log facade: the game's switch and level, and the level the user chose on the command line, which wins.
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace Engine {
namespace {

struct Case {
    const char* name;
    std::optional<LogLevel> user;  // the command line's level, if one was given
    bool enabled;                  // the game's switch
    LogLevel gameLevel;
    bool debugWritten;
    bool errorWritten;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LogSwitchTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        Log::ClearUserLevel();
        Log::SetEnabled(true);
        Log::SetLevel(LogLevel::Info);
    }
};

TEST_P(LogSwitchTest, WritesWhatTheSwitchAndTheLevelsAllow) {
    const Case& c = GetParam();
    if (c.user) Log::SetUserLevel(*c.user);
    // The start scene's order: a level is set, then the switch goes off.
    Log::SetLevel(c.gameLevel);
    Log::SetEnabled(c.enabled);
    Testing::LogCapture log;
    Log::Debug("a debug line");
    Log::Error("an error line");
    EXPECT_EQ(log.Contains("a debug line"), c.debugWritten);
    EXPECT_EQ(log.Contains("an error line"), c.errorWritten);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogSwitchTest,
    ::testing::Values(Case{"SwitchedOffWritesNothing", std::nullopt, false, LogLevel::Trace, false, false},
                      Case{"GameLevelFilters", std::nullopt, true, LogLevel::Info, false, true},
                      Case{"UserLevelWinsOverTheSwitch", LogLevel::Debug, false, LogLevel::Info, true, true},
                      Case{"UserLevelWinsOverTheGameLevel", LogLevel::Error, true, LogLevel::Trace, false, true},
                      Case{"UserLevelOffWritesNothing", LogLevel::Off, true, LogLevel::Trace, false, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LogUserLevel, ClearingItGivesTheSwitchBack) {
    Log::SetUserLevel(LogLevel::Debug);
    Log::SetEnabled(false);
    EXPECT_EQ(Log::Level(), LogLevel::Debug);
    EXPECT_TRUE(Log::Passes(LogLevel::Info));
    Log::ClearUserLevel();
    EXPECT_FALSE(Log::HasUserLevel());
    EXPECT_FALSE(Log::Passes(LogLevel::Error));
    Log::SetEnabled(true);
}

}  // namespace
}  // namespace Engine
