// The game's command line: what it accepts, and a short message with a non-zero exit for what it cannot run.
#include "app/superhero/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Superhero {
namespace {

// Builds an argv as main would get it, with the program name first. The pointers are taken after
// the insert, which moves the strings, and they point into this function's own copy of args, so
// they hold until the parse returns.
CommandLine Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "superhero");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    const CommandLine c = Parse({"--headless", "--scene", "GamePlay", "--seconds", "2.5", "--data-dir", "/tmp/x",
                                 "--seed", "7", "--log-level", "debug", "--screenshot", "a.png", "--service",
                                 "ads.fillRate=0", "--service", "network.reachable=false", "--debug-keys",
                                 "--debug-tools"});
    // An empty exitCode means the game may run; on failure the parser's message is printed with
    // the assertion.
    ASSERT_FALSE(c.exitCode) << c.message;
    EXPECT_TRUE(c.options.headless);
    EXPECT_EQ(c.options.scene, "GamePlay");
    EXPECT_DOUBLE_EQ(c.options.seconds, 2.5);
    EXPECT_EQ(c.options.dataDir, "/tmp/x");
    EXPECT_EQ(c.options.seed, 7u);
    EXPECT_EQ(c.options.logLevel, Engine::LogLevel::Debug);
    EXPECT_EQ(c.options.screenshot, "a.png");
    // A repeated --service adds to the list instead of replacing it, and the order given is kept.
    EXPECT_EQ(c.options.services, (std::vector<std::string>{"ads.fillRate=0", "network.reachable=false"}));
    EXPECT_TRUE(c.options.debugKeys);
    EXPECT_TRUE(c.options.debugTools);
}

// The level is optional, so "not given" stays distinct from each real level. The scene has a plain
// default instead.
TEST(CommandLineTest, WithoutALogLevelTheGameKeepsItsOwnSwitch) {
    const CommandLine c = Parse({"--headless"});
    ASSERT_FALSE(c.exitCode);
    EXPECT_FALSE(c.options.logLevel.has_value());
    EXPECT_EQ(c.options.scene, "Consent");
}

// One refused command line: the suffix of its test's name, the arguments, and a piece of text the
// message must contain.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};
// GoogleTest finds this through the argument's namespace and prints the case by name instead of
// dumping the struct's bytes.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RefusedCommandLine : public ::testing::TestWithParam<Refused> {};

// The exit code must be present before it is read, and must differ from zero, which --help uses.
TEST_P(RefusedCommandLine, EndsWithAShortMessage) {
    const CommandLine c = Parse(GetParam().args);
    ASSERT_TRUE(c.exitCode);
    EXPECT_NE(*c.exitCode, 0);
    EXPECT_NE(c.message.find(GetParam().says), std::string::npos) << c.message;
    EXPECT_LT(c.message.size(), 200u) << c.message;
}

// "nan" and "inf" are spellings that standard number parsing accepts, 1e18 is finite but above the
// limit, and "5s" starts with a valid number, so a successful conversion alone is not enough to
// pass. The lambda turns each name into a test suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(
        Refused{"NotANumber", {"--seconds", "nan"}, "expected seconds of game time from 0 to 1000000, got \"nan\""},
        Refused{"Infinite", {"--seconds", "inf"}, "got \"inf\""},
        Refused{"FarTooLong", {"--seconds", "1e18"}, "got \"1e18\""},
        Refused{"Negative", {"--seconds", "-1"}, "got \"-1\""},
        Refused{"Text", {"--seconds", "ten"}, "got \"ten\""},
        Refused{"TrailingText", {"--seconds", "5s"}, "got \"5s\""},
        Refused{"UnknownLogLevel", {"--log-level", "loud"}, "unknown log level \"loud\""},
        Refused{"UnknownOption", {"--sceen", "GamePlay"}, "--sceen"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// Both ends of the range belong to it: 1000000 equals kMaxSeconds and 0 is accepted too.
TEST(CommandLineTest, TheLongestRunIsAccepted) {
    const CommandLine c = Parse({"--seconds", "1000000"});
    ASSERT_FALSE(c.exitCode) << c.message;
    EXPECT_DOUBLE_EQ(c.options.seconds, kMaxSeconds);
    EXPECT_FALSE(Parse({"--seconds", "0"}).exitCode);
}

// Help also sets an exit code, so a caller must ask whether one is present, not whether it is
// nonzero.
TEST(CommandLineTest, HelpEndsWithoutAnError) {
    const CommandLine c = Parse({"--help"});
    ASSERT_TRUE(c.exitCode);
    EXPECT_EQ(*c.exitCode, 0);
    EXPECT_NE(c.message.find("--seconds"), std::string::npos);
}

// An empty result means the scene exists. The match is case-sensitive: "Gameplay" is refused
// although "GamePlay" is listed.
TEST(CommandLineTest, AnUnknownSceneIsNamedWithTheScenesThereAre) {
    const std::vector<std::string> scenes{"Starter", "MainMenu", "GamePlay"};
    EXPECT_EQ(UnknownSceneMessage("MainMenu", scenes), "");
    EXPECT_EQ(UnknownSceneMessage("Gameplay", scenes),
              "unknown scene \"Gameplay\"; the scenes are \"Starter\", \"MainMenu\", \"GamePlay\"");
    EXPECT_EQ(UnknownSceneMessage("X", {}), "unknown scene \"X\"; the scenes are none");
}

}  // namespace
}  // namespace Superhero
